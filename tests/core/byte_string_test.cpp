/*
 * Checks the string helpers against tables of inputs and expected results, naming the failing row
 * in the message. The cutting, searching and splitting functions count bytes from one, while Left
 * counts characters, and a few more functions convert between numbers, code points and text.
 * Arguments outside the text are part of the contract: they clamp, or give an empty string or
 * zero, instead of failing.
 */
#include "framework/core/byte_string.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// "黒" and "白" are three bytes each in UTF-8, so byte positions and characters differ.
constexpr std::string_view kMixed = "ab黒c白";  // bytes: a b [3] c [3], 9 in all

// The cut is made while the table is built, so rows can mix functions with different argument
// counts and the loop only compares strings.
struct CutCase {
  const char* name;
  std::string actual;
  std::string expected;
};

TEST(ByteStringTest, CutsCountBytesFromOneAndClampAtBothEnds) {
  // A cut may split a character: LeftB(kMixed, 3) keeps a, b and 0xE9, the first of the three
  // bytes of 黒. In the dated row, 8 + 1 + 8 + 1 bytes stand before the name, so it starts at byte
  // 19.
  const CutCase cases[] = {
      {"LeftB zero", LeftB("abc", 0), ""},
      {"LeftB negative", LeftB("abc", -3), ""},
      {"LeftB inside", LeftB("abc", 2), "ab"},
      {"LeftB past end", LeftB("abc", 10), "abc"},
      {"LeftB splits a character", LeftB(kMixed, 3), "ab\xE9"},
      {"MidB from 1", MidB("abcdef", 1), "abcdef"},
      {"MidB from 19 drops 18 bytes", MidB("20080926 00:26:05 Black", 19), "Black"},
      {"MidB start below 1", MidB("abc", 0), "abc"},
      {"MidB start at last byte", MidB("abc", 3), "c"},
      {"MidB start past end", MidB("abc", 4), ""},
      {"MidB with length", MidB("abcdef", 2, 3), "bcd"},
      {"MidB length past end", MidB("abcdef", 5, 10), "ef"},
      {"MidB length zero", MidB("abcdef", 2, 0), ""},
      {"MidB multi-byte", MidB(kMixed, 3, 3), "黒"},
      {"MidB start past end with length", MidB("abc", 9, 2), ""},
      {"RightB inside", RightB("abcdef", 2), "ef"},
      {"RightB past start", RightB("abc", 5), "abc"},
      {"RightB zero", RightB("abc", 0), ""},
      {"RightB multi-byte", RightB(kMixed, 3), "白"},
  };
  for (const CutCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(ByteStringTest, InStrBGivesOneBasedBytePositionOrZero) {
  const struct {
    const char* name;
    Integer start;
    std::string_view s;
    std::string_view find;
    Integer expected;
  } cases[] = {
      {"at first byte", 1, "f5d6", "f5", 1},
      {"later", 1, "f5d6", "d6", 3},
      {"absent", 1, "f5d6", "c4", 0},
      {"empty find", 1, "f5d6", "", 0},
      {"empty text", 1, "", "a", 0},
      {"after multi-byte", 1, kMixed, "c", 6},
      {"multi-byte needle", 1, kMixed, "白", 7},
      {"start skips an earlier match", 2, "abab", "ab", 3},
      {"start on the match", 3, "abab", "ab", 3},
      {"start below 1 counts as 1", -5, "abab", "ab", 1},
      {"start past end", 5, "abab", "b", 0},
      {"match would run past end", 1, "abc", "cd", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(InStrB(c.start, c.s, c.find), c.expected) << c.name;
  EXPECT_EQ(InStrB("xxab", "ab"), 3);
  EXPECT_EQ(LenB(kMixed), 9);
  EXPECT_EQ(LenB(""), 0);
}

TEST(ByteStringTest, NthFieldBSplitsAtEverySeparatorByteForByte) {
  const std::string listText = "2008/1/27 1:23 ぴよ\t/\ttanaka";
  // The date, the time and two blanks take 15 bytes, so the name starts at 16. The table below
  // holds only views, so this string has to be a variable that outlives the loop.
  const std::string name = MidB(listText, 16);
  const struct {
    const char* name;
    std::string_view s;
    std::string_view separator;
    Integer n;
    std::string expected;
  } cases[] = {
      {"black name before tab-slash", name, "\t/", 1, "ぴよ"},
      {"white name after slash-tab", name, "/\t", 2, "tanaka"},
      {"no separator: whole text is field 1", "abc", "\t/", 1, "abc"},
      {"no separator: field 2 is empty", "abc", "/\t", 2, ""},
      {"empty fields kept", "a,,b", ",", 2, ""},
      {"third of empty fields", "a,,b", ",", 3, "b"},
      {"past the last field", "a,b", ",", 3, ""},
      {"trailing separator gives an empty last field", "a,b,", ",", 3, ""},
      {"n zero", "a,b", ",", 0, ""},
      {"empty separator", "a,b", "", 1, ""},
      {"multi-byte separator", "黒と白", "と", 2, "白"},
  };
  for (const auto& c : cases) EXPECT_EQ(NthFieldB(c.s, c.separator, c.n), c.expected) << c.name;
}

TEST(ByteStringTest, LeftCountsCharactersAndAMalformedByteAsOne) {
  EXPECT_EQ(Left("f5d6", 2), "f5");
  EXPECT_EQ(Left("黒白黒", 2), "黒白");
  EXPECT_EQ(Left("ｆ５d6", 2), "ｆ５");  // full-width letters are not "f5"
  EXPECT_EQ(Left("ab", 5), "ab");
  EXPECT_EQ(Left("ab", 0), "");
  // 0xE9 opens a three-byte character, but a cannot continue one, so the byte counts alone. The
  // literal is split because a and b are hex digits that would be read into the escape.
  EXPECT_EQ(Left("\xE9" "ab", 2), "\xE9" "a");
  EXPECT_EQ(Left("\xE9\xBB", 1), "\xE9");  // cut-off character: each byte counts alone
  EXPECT_EQ(Left("😀x", 1), "😀");
}

TEST(ByteStringTest, ChrEncodesCodePointsAsUtf8) {
  EXPECT_EQ(Chr(9), "\t");
  EXPECT_EQ(Chr(13), "\r");
  EXPECT_EQ(Chr(0xE9), "\xC3\xA9");
  EXPECT_EQ(Chr(0x79D2), "秒");
  EXPECT_EQ(Chr(0x1F600), "😀");
  // Surrogates, values past 0x10FFFF and negatives have no UTF-8 form and give an empty string.
  EXPECT_EQ(Chr(0xD800), "");
  EXPECT_EQ(Chr(0x110000), "");
  EXPECT_EQ(Chr(-1), "");
}

TEST(ByteStringTest, StrAndValConvertDecimalText) {
  EXPECT_EQ(Str(0), "0");
  EXPECT_EQ(Str(60), "60");
  EXPECT_EQ(Str(-7), "-7");
  // The lowest 32-bit integer has no positive counterpart, so it cannot be formatted by negating
  // it first.
  EXPECT_EQ(Str(kNoIndex), "-2147483648");
  // Leading blanks are skipped, then the number ends at the first byte that does not fit it;
  // without a digit the value is 0, and the word inf is not a number here.
  const struct {
    std::string_view text;
    double expected;
  } cases[] = {
      {"5秒", 5}, {"60秒", 60}, {"  12", 12}, {"-3x", -3}, {"+4", 4}, {"1.5", 1.5},
      {"2.", 2},  {"", 0},      {"秒", 0},    {"-", 0},    {"x5", 0}, {"inf", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

TEST(ByteStringTest, LowercaseFoldsAsciiOnly) {
  EXPECT_EQ(Lowercase("F5D6c4"), "f5d6c4");
  EXPECT_EQ(Lowercase("ＡBc黒É"), "Ａbc黒É");
}

}  // namespace
