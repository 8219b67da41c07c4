// Faults the fuzz targets (fuzz/) found, each kept as the smallest case that shows it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "framework/core/byte_string.h"

namespace {

// byte_string_fuzzer: Val of a number with more than 308 digits gave 0, as if the text began
// with no number, because the decimal converter leaves its result alone when out of range.
TEST(FuzzRegressions, ValOfANumberPastTheRangeOfADoubleIsInfiniteWithItsSign) {
  const std::string digits = "1" + std::string(400, '0');
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* label;
    std::string text;
    double expected;
  } cases[] = {
      {"IntegerPastTheRange", digits, infinity},
      {"NegativePastTheRange", "-" + digits, -infinity},
      {"PastTheRangeWithAFraction", " +" + digits + ".5秒", infinity},
      {"LeadingZerosDoNotCount", std::string(400, '0') + "7", 7},
      {"TooSmallToTellFromZero", "0." + std::string(400, '0') + "1", 0},
      {"NegativeTooSmall", "-." + std::string(400, '0') + "9", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.expected) << c.label;
}

}  // namespace
