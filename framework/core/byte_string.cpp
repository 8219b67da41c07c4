/*
 * Small text helpers that work on bytes, except that Left steps by whole UTF-8 sequences.
 */
#include "framework/core/byte_string.h"

#include "framework/core/text_decoding.h"

Integer LenB(std::string_view s) { return static_cast<Integer>(s.size()); }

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
    // A length of 0 still moves end by one, otherwise the remaining turns would stay on the same
    // byte.
    end += length == 0 ? 1 : length;
  }
  return std::string(s.substr(0, end));
}

std::string Str(Integer value) { return std::to_string(value); }
