/*
 * Implements 1-based byte functions on top of 0-based string views, along with character, number
 * and case helpers. Positions are converted on the way in by OffsetOf and on the way out by
 * PositionOf, and counts are limited by Clamp, so that out-of-range arguments give short or empty
 * results instead of exceptions. Results are fresh strings that do not refer to the input.
 */
#include "framework/core/byte_string.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

#include "framework/core/text_decoding.h"

namespace {

// Negative counts are dealt with before the cast, which would otherwise wrap them to huge unsigned
// values.
std::size_t Clamp(Integer n, std::size_t size) {
  if (n <= 0) return 0;
  return static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size;
}

// 0-based offset of a 1-based position that may lie below 1.
std::size_t OffsetOf(Integer start) {
  // Position 3 gives offset 2, while 1, 0 and -5 all give 0.
  return start <= 1 ? 0 : static_cast<std::size_t>(start) - 1;
}

Integer PositionOf(std::size_t offset) { return static_cast<Integer>(offset + 1); }

}  // namespace

std::string LeftB(std::string_view s, Integer n) {
  return std::string(s.substr(0, Clamp(n, s.size())));
}

std::string MidB(std::string_view s, Integer start) {
  const std::size_t offset = OffsetOf(start);
  // substr throws when the offset lies past the end, so that case has to return first.
  if (offset >= s.size()) return {};
  return std::string(s.substr(offset));
}

std::string MidB(std::string_view s, Integer start, Integer length) {
  const std::size_t offset = OffsetOf(start);
  if (offset >= s.size() || length <= 0) return {};
  // substr cuts an overlong length at the end of the text, so length needs no upper check.
  return std::string(s.substr(offset, static_cast<std::size_t>(length)));
}

std::string RightB(std::string_view s, Integer n) {
  const std::size_t count = Clamp(n, s.size());
  return std::string(s.substr(s.size() - count));
}

Integer LenB(std::string_view s) { return static_cast<Integer>(s.size()); }

Integer InStrB(std::string_view s, std::string_view find) { return InStrB(1, s, find); }

Integer InStrB(Integer start, std::string_view s, std::string_view find) {
  const std::size_t offset = OffsetOf(start);
  // find would report an empty search text as present at the offset, so it is ruled out here to
  // give 0.
  if (find.empty() || offset >= s.size()) return 0;
  const std::size_t found = s.find(find, offset);
  return found == std::string_view::npos ? 0 : PositionOf(found);
}

// Skips n - 1 separators and then cuts at the next one or at the end. For "a,,b" split at ",",
// field 2 is empty and field 3 starts at offset 3 and is "b"; field 4 finds no further separator
// and gives "".
std::string NthFieldB(std::string_view s, std::string_view separator, Integer n) {
  if (separator.empty() || n < 1) return {};
  std::size_t fieldStart = 0;
  for (Integer field = 1; field < n; ++field) {
    const std::size_t found = s.find(separator, fieldStart);
    if (found == std::string_view::npos) return {};
    fieldStart = found + separator.size();
  }
  const std::size_t fieldEnd = s.find(separator, fieldStart);
  return std::string(s.substr(fieldStart, fieldEnd == std::string_view::npos
                                              ? std::string_view::npos
                                              : fieldEnd - fieldStart));
}

std::string Lowercase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string Left(std::string_view s, Integer n) {
  std::size_t end = 0;
  for (Integer taken = 0; taken < n && end < s.size(); ++taken) {
    const std::size_t length = Utf8SequenceLength(s, end);
    // A length of 0 marks a malformed byte; stepping over it singly keeps the loop from standing
    // still there.
    end += length == 0 ? 1 : length;
  }
  return std::string(s.substr(0, end));
}

// Spreads the code's bits over one to four bytes, six bits in each continuation byte. 0x25CF takes
// the three-byte branch and becomes E2 97 8F.
std::string Chr(Integer code) {
  std::string out;
  const auto c = static_cast<std::uint32_t>(code);
  if (code < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Str(Integer value) { return std::to_string(value); }

// Finds the extent of the number by hand and gives from_chars only that range: "-12.50kg" is read
// as 12.50 and negated, and "1e5" gives 1. The sign is taken off first because from_chars does not
// accept a leading plus.
double Val(std::string_view s) {
  std::size_t at = 0;
  while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
  bool negative = false;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
    negative = s[at] == '-';
    ++at;
  }
  // from_chars alone would also take "inf", "nan" and exponents; only digits with an
  // optional fraction count as a number here.
  std::size_t end = at;
  while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
  const std::size_t integerDigits = end - at;
  std::size_t fractionDigits = 0;
  if (end < s.size() && s[end] == '.') {
    std::size_t afterPoint = end + 1;
    while (afterPoint < s.size() && s[afterPoint] >= '0' && s[afterPoint] <= '9') ++afterPoint;
    fractionDigits = afterPoint - end - 1;
    // The point counts only with a digit after it, so "5." ends before the point and a lone "." is
    // no number.
    if (fractionDigits > 0) end = afterPoint;
  }
  if (integerDigits == 0 && fractionDigits == 0) return 0.0;
  double value = 0.0;
  if (std::from_chars(s.data() + at, s.data() + end, value).ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone when it is out of range. With a digit other than 0
    // before the point it is too large for a double; otherwise it is too close to zero.
    const bool atLeastOne =
        s.substr(at, integerDigits).find_first_not_of('0') != std::string_view::npos;
    value = atLeastOne ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}
