#include "framework/core/byte_string.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(ByteStringTest, LenBCountsBytes) {
  // "黒" and "白" are three bytes each in UTF-8.
  EXPECT_EQ(LenB("ab黒c白"), 9);
  EXPECT_EQ(LenB(""), 0);
}

TEST(ByteStringTest, LeftCountsCharactersAndAMalformedByteAsOne) {
  EXPECT_EQ(Left("f5d6", 2), "f5");
  EXPECT_EQ(Left("黒白黒", 2), "黒白");
  EXPECT_EQ(Left("ｆ５d6", 2), "ｆ５");  // full-width letters are not "f5"
  EXPECT_EQ(Left("ab", 5), "ab");
  EXPECT_EQ(Left("ab", 0), "");
  EXPECT_EQ(Left("\xE9" "ab", 2), "\xE9" "a");
  EXPECT_EQ(Left("\xE9\xBB", 1), "\xE9");  // cut-off character: each byte counts alone
  EXPECT_EQ(Left("😀x", 1), "😀");
}

TEST(ByteStringTest, StrWritesDecimalText) {
  EXPECT_EQ(Str(0), "0");
  EXPECT_EQ(Str(60), "60");
  EXPECT_EQ(Str(-7), "-7");
  EXPECT_EQ(Str(kNoIndex), "-2147483648");
}

TEST(ByteStringTest, LowercaseFoldsAsciiOnly) {
  EXPECT_EQ(Lowercase("F5D6c4"), "f5d6c4");
  EXPECT_EQ(Lowercase("ＡBc黒É"), "Ａbc黒É");
}

}  // namespace
