// The string functions with text and counts taken from the input, any Integer included. Each
// is held to laws that tie it to plain slicing: Left(s, n) begins s and grows with n, and takes
// all of s at as many characters as bytes; Lowercase folds ASCII letters alone; Str writes
// plain decimal text.

#include <fuzzer/FuzzedDataProvider.h>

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

void CheckNumber(Integer value) {
  const std::string text = Str(value);
  FUZZ_CHECK(!text.empty() && text.find(' ') == std::string::npos);
  FUZZ_CHECK(text == "0" || !(text.starts_with('0') || text.starts_with("-0")));
  FUZZ_CHECK(std::stoll(text) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const Integer n = PickCount(provider, size);
  const std::string text = provider.ConsumeRemainingBytesAsString();
  const std::string_view s = text;

  FUZZ_CHECK(LenB(s) == static_cast<Integer>(s.size()));
  CheckCase(s);
  CheckCharacters(s, n);
  CheckNumber(n);
  return 0;
}
