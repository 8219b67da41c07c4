// The byte-wise string functions with text, sizes and positions all taken from the input,
// any Integer included. Each is held to laws that tie it to the others or to plain slicing:
// LeftB(s, n) + MidB(s, n + 1) == s, a found position really holds what was looked for and
// nothing earlier does, the fields of NthFieldB join back to the text, Chr gives one
// well-formed character, Val reads back what Str wrote.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "framework/core/byte_string.h"
#include "framework/core/text_decoding.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr Integer kMaxInteger = std::numeric_limits<Integer>::max();

// Sizes and positions near the text are where the laws bite; any Integer must be safe too.
Integer PickCount(FuzzedDataProvider& provider, std::size_t textSize) {
  if (provider.ConsumeBool()) return provider.ConsumeIntegral<Integer>();
  return provider.ConsumeIntegralInRange<Integer>(-2, static_cast<Integer>(textSize) + 2);
}

std::size_t Clamped(Integer n, std::size_t size) {
  if (n <= 0) return 0;
  return std::min(static_cast<std::size_t>(n), size);
}

void CheckSlices(std::string_view s, Integer n, Integer length) {
  const std::string left = LeftB(s, n);
  const std::string right = RightB(s, n);
  FUZZ_CHECK(left == s.substr(0, Clamped(n, s.size())));
  FUZZ_CHECK(right == s.substr(s.size() - Clamped(n, s.size())));

  const std::size_t offset = n <= 1 ? 0 : static_cast<std::size_t>(n) - 1;
  const std::string mid = MidB(s, n);
  FUZZ_CHECK(mid == (offset < s.size() ? s.substr(offset) : std::string_view{}));
  FUZZ_CHECK(MidB(s, n, length) ==
             std::string_view(mid).substr(0, length <= 0 ? 0 : static_cast<std::size_t>(length)));

  if (n < kMaxInteger) FUZZ_CHECK(left + MidB(s, n + 1) == s);
  if (n >= 0 && static_cast<std::size_t>(n) <= s.size()) {
    FUZZ_CHECK(left + RightB(s, LenB(s) - n) == s);
  }
}

void CheckSearch(std::string_view s, std::string_view find, Integer start) {
  const Integer first = InStrB(s, find);
  if (find.empty()) {
    FUZZ_CHECK(first == 0 && InStrB(start, s, find) == 0);
    return;
  }
  const std::size_t found = s.find(find);
  FUZZ_CHECK(first == (found == std::string_view::npos ? 0 : static_cast<Integer>(found) + 1));

  const Integer from = InStrB(start, s, find);
  const std::size_t offset = start <= 1 ? 0 : static_cast<std::size_t>(start) - 1;
  const std::size_t foundFrom = offset < s.size() ? s.find(find, offset) : std::string_view::npos;
  FUZZ_CHECK(from ==
             (foundFrom == std::string_view::npos ? 0 : static_cast<Integer>(foundFrom) + 1));
  if (from > 0) FUZZ_CHECK(from >= std::max(start, 1));
}

void CheckFields(std::string_view s, std::string_view separator, Integer n) {
  if (separator.empty() || n < 1) {
    FUZZ_CHECK(NthFieldB(s, separator, n).empty());
    return;
  }
  // Joining the fields back is quadratic in their number; a few dozen show the law.
  std::size_t separators = 0;
  for (std::size_t at = s.find(separator); at != std::string_view::npos && separators <= 64;
       at = s.find(separator, at + separator.size())) {
    ++separators;
  }
  if (separators > 64) return;
  std::string joined;
  for (Integer field = 1; field <= static_cast<Integer>(separators) + 1; ++field) {
    if (field > 1) joined.append(separator);
    const std::string text = NthFieldB(s, separator, field);
    FUZZ_CHECK(text.find(separator) == std::string::npos);
    joined += text;
  }
  FUZZ_CHECK(joined == s);
  FUZZ_CHECK(NthFieldB(s, separator, static_cast<Integer>(separators) + 2).empty());
  if (n > static_cast<Integer>(separators) + 1) FUZZ_CHECK(NthFieldB(s, separator, n).empty());
}

void CheckCase(std::string_view s) {
  const std::string lower = Lowercase(s);
  FUZZ_CHECK(lower.size() == s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    FUZZ_CHECK(lower[i] == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c));
  }
}

void CheckCharacters(std::string_view s, Integer n) {
  const std::string left = Left(s, n);
  FUZZ_CHECK(s.starts_with(left));
  if (n <= 0) FUZZ_CHECK(left.empty());
  if (n < kMaxInteger) FUZZ_CHECK(Left(s, n + 1).starts_with(left));
  // A character is at least one byte, so as many characters as bytes take everything.
  FUZZ_CHECK(Left(s, LenB(s)) == s);
  if (IsValidUtf8(s)) FUZZ_CHECK(IsValidUtf8(left));
}

void CheckChr(Integer code, std::string_view s) {
  const std::string c = Chr(code);
  const bool hasCharacter = code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  FUZZ_CHECK(c.empty() != hasCharacter);
  if (c.empty()) return;
  FUZZ_CHECK(IsValidUtf8(c) && Utf8SequenceLength(c, 0) == c.size());
  // Decode it by hand: the lead byte's payload, then six bits per continuation byte.
  const auto lead = static_cast<unsigned char>(c[0]);
  std::uint32_t value = c.size() == 1 ? lead : lead & (0x7Fu >> c.size());
  for (std::size_t i = 1; i < c.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(c[i]) & 0x3Fu);
  }
  FUZZ_CHECK(value == static_cast<std::uint32_t>(code));
  FUZZ_CHECK(Left(c + std::string(s), 1) == c);
}

void CheckNumbers(Integer value, std::string_view s) {
  const std::string text = Str(value);
  FUZZ_CHECK(!text.empty() && text.find(' ') == std::string::npos);
  FUZZ_CHECK(text == "0" || !(text.starts_with('0') || text.starts_with("-0")));
  FUZZ_CHECK(Val(text) == value);
  FUZZ_CHECK(Val(" " + text + "x" + std::string(s)) == value);
  // Text that begins with a number of one or more in size has a value of at least one, with
  // its sign, however many digits it has.
  const double number = Val(s);
  FUZZ_CHECK(!std::isnan(number));
  const std::size_t digits = s.find_first_not_of(" \t");
  if (digits != std::string_view::npos) {
    const bool negative = s[digits] == '-';
    const std::size_t first = s[digits] == '-' || s[digits] == '+' ? digits + 1 : digits;
    if (first < s.size() && s[first] >= '1' && s[first] <= '9') {
      FUZZ_CHECK(negative ? number <= -1 : number >= 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const Integer n = PickCount(provider, size);
  const Integer length = PickCount(provider, size);
  const Integer code = provider.ConsumeBool()
                           ? provider.ConsumeIntegral<Integer>()
                           : provider.ConsumeIntegralInRange<Integer>(-1, 0x110000);
  const std::string separator = provider.ConsumeRandomLengthString(8);
  const std::string text = provider.ConsumeRemainingBytesAsString();
  const std::string_view s = text;

  FUZZ_CHECK(LenB(s) == static_cast<Integer>(s.size()));
  CheckSlices(s, n, length);
  CheckSearch(s, separator, n);
  CheckFields(s, separator, length);
  CheckCase(s);
  CheckCharacters(s, n);
  CheckChr(code, s);
  CheckNumbers(n, s);
  return 0;
}
