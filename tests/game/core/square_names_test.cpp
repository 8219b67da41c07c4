/*
 * Checks the two conversions between square names and cell indices, where an index is 10 * row +
 * column on a ten by ten board whose outer ring surrounds the 64 squares. KifuHenkan reads a name
 * and can land on the top or bottom ring, while KifuNoHenkan gives an empty name for ring cells.
 * Fixed examples come first, then sweeps over two-byte names and over indices, and a round trip
 * ties the two together.
 */
#include "game/core/square_names.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace {

struct NameCase {
  const char* label;
  std::string_view name;
  Integer expected;
};

// "\xE3\x81\x82" is a Japanese character, three bytes in UTF-8.
constexpr NameCase kNameCases[] = {
    {"a1", "a1", 11},
    {"d3", "d3", 34},
    {"h8", "h8", 88},
    {"CapitalD3", "D3", 34},
    {"CapitalH8", "H8", 88},
    {"LetterPastH", "i5", 0},
    {"LetterZ", "z5", 0},
    {"DigitFirst", "5e", 0},
    {"Empty", "", 0},
    {"LetterAloneIsAlsoItsRow", "f", 6},
    {"RowZeroIsTopRing", "e0", 5},
    {"RowNineIsBottomRing", "e9", 95},
    {"BlankRowCountsAsZero", "e ", 5},
    {"MiddleBytesIgnored", "d73", 34},
    {"MiddleBlankIgnored", "d 3", 34},
    {"MultiByteFirst", "\xE3\x81\x82" "5", 0},
    {"MultiByteLast", "d\xE3\x81\x82", 4},
    {"CapitalPastH", "I5", 0},
    {"ControlByteFirst", "\t3", 0},
};

// The first byte gives the column and the last the row, with a last byte that is no digit counting
// as row 0. "d73" is column 4, row 3, so 34; "f" serves as both bytes and gives column 6, row 0,
// so 6.
TEST(SquareNames, KifuHenkanReadsFirstAndLastByteOnly) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(KifuHenkan(c.name), c.expected) << c.label;
  }
}

TEST(SquareNames, KifuHenkanGivesZeroOrACellOfTheTenByTenBoard) {
  for (int first = 0; first < 256; ++first) {
    for (int last = 0; last < 256; ++last) {
      const std::string name{static_cast<char>(first), static_cast<char>(last)};
      const Integer cell = KifuHenkan(name);
      const bool columnCell = cell % 10 >= 1 && cell % 10 <= 8;
      // The largest result is 98, from "h9"; columns 0 and 9 never come out, apart from the 0 for
      // an unreadable name.
      ASSERT_TRUE(cell == 0 || (cell >= 1 && cell <= 98 && columnCell))
          << first << " " << last << " gave " << cell;
    }
  }
}

TEST(SquareNames, KifuNoHenkanNamesOnlyPlayableCells) {
  for (const Integer i : {0, 10, 19, 89, 90, 99, -1, 100, -11, 111, 20, 9,
                          std::numeric_limits<Integer>::min(),
                          std::numeric_limits<Integer>::max()}) {
    EXPECT_EQ(KifuNoHenkan(i), "") << i;
  }
  EXPECT_EQ(KifuNoHenkan(11), "a1");
  EXPECT_EQ(KifuNoHenkan(18), "h1");
  EXPECT_EQ(KifuNoHenkan(34), "d3");
  EXPECT_EQ(KifuNoHenkan(81), "a8");
  EXPECT_EQ(KifuNoHenkan(88), "h8");
}

TEST(SquareNames, NamesAndIndicesRoundTripOverThe64Squares) {
  int named = 0;
  // The range reaches well past the board, so an outside index that got a name would upset the
  // count or the round trip.
  for (Integer i = -200; i <= 200; ++i) {
    const std::string name = KifuNoHenkan(i);
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(KifuHenkan(name), i) << name;
    std::string capitals = name;
    capitals[0] = static_cast<char>(capitals[0] - 'a' + 'A');
    // Capitals are accepted on the way in but never given back: "D3" becomes 34 and then "d3".
    EXPECT_EQ(KifuNoHenkan(KifuHenkan(capitals)), name) << capitals;
  }
  EXPECT_EQ(named, 64);
}

}  // namespace
