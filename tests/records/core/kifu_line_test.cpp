/*
 * Checks how a tab-separated text is split into date_time, black, white and moves, and how
 * KifuListText joins the names and date again. The table sends each line through both IsKifuLine
 * and ReadKifuLine, so the two must agree on what is accepted. The later tests cover text with
 * line feeds and the exact spacing of the joined result.
 */
#include "records/core/kifu_line.h"

#include <gtest/gtest.h>

#include <string_view>

#include "support/kifu_fields.h"

namespace {

struct LineCase {
  const char* label;
  std::string_view line;
  bool accepted;
  KifuFields fields;  // when accepted
};

TEST(KifuLine, AcceptsLinesBeginningWith20ThatHoldATab) {
  const LineCase cases[] = {
      {"twentyAlone", "20", false, {}},
      {"noTab", "20080926 00:26:05 Black White f5d6", false, {}},
      {"leadingBlank", " 2008\t1:00\tB\tW\tf5", false, {}},
      {"leadingTab", "\t2008\t1:00\tB\tW\tf5", false, {}},
      {"nineteen", "1999\t1:00\tB\tW\tf5", false, {}},
      {"empty", "", false, {}},
      {"onlyTwo", "2", false, {}},
      {"dateAndTab", "2008\t", true, {"2008 ", "", "", ""}},
      {"tabFarAway", "20 no fields here\tx", true, {"20 no fields here x", "", "", ""}},
      {"fullLine", "20080926\t00:26:05\tBlack\t\xE4\xBC\x8A\xE8\x97\xA4\tf5d6",
       true, {"20080926 00:26:05", "Black", "\xE4\xBC\x8A\xE8\x97\xA4", "f5d6"}},
      {"twoTabsInARow", "2008/1/27\t\tBlack\tWhite\tf5", true,
       {"2008/1/27 ", "Black", "White", "f5"}},
      {"sixthFieldIgnored", "2008\t1:00\tB\tW\tf5d6\tnote\tmore", true,
       {"2008 1:00", "B", "W", "f5d6"}},
      {"fifthTabEndsMoves", "2008\t1:00\tB\tW\tf5\t", true, {"2008 1:00", "B", "W", "f5"}},
      {"trailingBlanksKept", "2008\t1:00\tB\tW\tf5d6  ", true, {"2008 1:00", "B", "W", "f5d6  "}},
      {"fourFields", "2008\t1:00\tB\tW", true, {"2008 1:00", "B", "W", ""}},
      {"carriageReturnIsAByte", "2008\t1:00\tB\tW\tf5\r", true, {"2008 1:00", "B", "W", "f5\r"}},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(IsKifuLine(c.line), c.accepted) << c.label;
    const auto fields = ReadKifuLine(c.line);
    ASSERT_EQ(fields.has_value(), c.accepted) << c.label;
    // A refused line has no fields to compare; the assertion above has already shown that the
    // refusal was expected.
    if (!fields) continue;
    EXPECT_EQ(fields->date_time, c.fields.date_time) << c.label;
    EXPECT_EQ(fields->black, c.fields.black) << c.label;
    EXPECT_EQ(fields->white, c.fields.white) << c.label;
    EXPECT_EQ(fields->moves, c.fields.moves) << c.label;
  }
}

TEST(KifuLine, TextOfSeveralLinesIsOneRecord) {
  const auto fields = ReadKifuLine(
      "20080926\t00:26:05\tBlack\tWhite\tf5d6\n"
      "20080927\t01:00:00\tB2\tW2\tc4");
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->date_time, "20080926 00:26:05");
  // A line feed does not separate fields: the moves start after the fourth tab and run on to the
  // fifth, which stands in the second line.
  EXPECT_EQ(fields->moves, "f5d6\n20080927");

  // The first line need not hold the tab.
  const auto split = ReadKifuLine("2008 heading\nsecond\tline");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->date_time, "2008 heading\nsecond line");
}

TEST(KifuLine, ListTextPutsASpaceBeforeBlackAndTabsAroundTheSlash) {
  // The empty time still leaves its joining blank in date_time ("2008 "), and the blank before the
  // empty black name follows it, hence two blanks before the tab.
  EXPECT_EQ(KifuListText(*ReadKifuLine("2008\t")), "2008  \t/\t");
  EXPECT_EQ(KifuListText(*ReadKifuLine("20080926\t00:26:05\tBlack\tWhite\tf5")),
            "20080926 00:26:05 Black\t/\tWhite");
  // The black player's name starts at byte 19 when date and time take 16 bytes.
  const std::string text = KifuListText(*ReadKifuLine("20080926\t00:26:05\tBlack\tWhite\t"));
  // Offset 18 is 8 bytes of date, a blank, 8 bytes of time and the blank before the name.
  EXPECT_EQ(text.substr(18, 5), "Black");
}

}  // namespace
