#include "records/core/reversi_cpu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "records/core/replay_board_rows.h"

namespace {

using replay_test::BoardFromRows;
using replay_test::IsRingCell;
using replay_test::Rows;
using replay_test::RowsOf;

class ReversiCPUTest : public testing::Test {
 protected:
  void SetUp() override { engine.MP_AllInitialize(); }
  ReversiCPU engine;
};

TEST(ReversiCPUConstruction, BoardStartsAllEmpty) {
  const ReversiCPU fresh;
  for (const Integer v : fresh.p_Ban) EXPECT_EQ(v, 0);
}

TEST_F(ReversiCPUTest, AllInitializeSetsStartPositionInsideTheRing) {
  int ring = 0;
  for (int cell = 0; cell < 100; ++cell) {
    if (IsRingCell(cell)) {
      ++ring;
      EXPECT_EQ(engine.p_Ban[cell], -1) << cell;
    }
  }
  EXPECT_EQ(ring, 36);
  EXPECT_EQ(RowsOf(engine.p_Ban), RowsOf(BoardFromRows(replay_test::kStartRows)));
  EXPECT_EQ(engine.p_Ban[44], 1);
  EXPECT_EQ(engine.p_Ban[55], 1);
  EXPECT_EQ(engine.p_Ban[45], 2);
  EXPECT_EQ(engine.p_Ban[54], 2);
}

TEST_F(ReversiCPUTest, AllInitializeResetsAPlayedBoard) {
  ASSERT_EQ(engine.MP_Action(56, 2), 0);
  engine.MP_AllInitialize();
  EXPECT_EQ(engine.p_Ban, BoardFromRows(replay_test::kStartRows));
}

TEST_F(ReversiCPUTest, BlackOnF5FlipsE5AndWhiteCanAnswer) {
  EXPECT_EQ(engine.MP_Action(56, 2), 0);
  const Rows expected = {
      "........", "........", "........", "...WB...",
      "...BBB..", "........", "........", "........",
  };
  EXPECT_EQ(RowsOf(engine.p_Ban), expected);
}

TEST_F(ReversiCPUTest, IllegalMovesLeaveTheBoardUnchanged) {
  struct Case {
    const char* label;
    Integer pos;
  };
  constexpr Integer kMin = std::numeric_limits<Integer>::min();
  constexpr Integer kMax = std::numeric_limits<Integer>::max();
  const Case cases[] = {
      {"occupied", 44}, {"ringCorner", 0}, {"ringSide", 40}, {"ringLast", 99},
      {"enclosesNothing", 11}, {"nextToOwnPiece", 46}, {"negative", -1},
      {"past99", 100}, {"farNegative", -95}, {"far", 150}, {"minimum", kMin},
      {"maximum", kMax},
  };
  const auto before = engine.p_Ban;
  for (const Case& c : cases) {
    EXPECT_EQ(engine.MP_Action(c.pos, 2), -1) << c.label;
    EXPECT_EQ(engine.p_Ban, before) << c.label;
  }
}

TEST_F(ReversiCPUTest, ReverseFlipsEveryClosedLineAndNoOpenOne) {
  // Black plays d4. Closed by black: north, north-east, south-east, west, north-west.
  // Open: east (ends empty), south (own piece next to d4), south-west (ends on the ring).
  engine.p_Ban = BoardFromRows({
      "B..B..B.",
      ".W.W.W..",
      "..WWW...",
      "BWW.WWW.",
      "..WBW...",
      ".W...W..",
      "W.....B.",
      "........",
  });
  EXPECT_TRUE(engine.MP_Reverse(44, 2));
  const Rows expected = {
      "B..B..B.",
      ".B.B.B..",
      "..BBB...",
      "BBBBWWW.",
      "..WBB...",
      ".W...B..",
      "W.....B.",
      "........",
  };
  EXPECT_EQ(RowsOf(engine.p_Ban), expected);
}

TEST_F(ReversiCPUTest, ReverseThatEnclosesNothingWritesNothing) {
  const auto before = engine.p_Ban;
  EXPECT_FALSE(engine.MP_Reverse(11, 2));
  EXPECT_FALSE(engine.MP_Reverse(46, 2));  // only black's own piece next to it
  EXPECT_EQ(engine.p_Ban, before);
}

TEST_F(ReversiCPUTest, MoveThatLeavesTheOtherSideNoSquareGivesOne) {
  // The mover's own lack of a further move is not looked at.
  engine.p_Ban = BoardFromRows({
      "........", "........", "........", "....WB..",
      "........", "........", "........", "........",
  });
  EXPECT_EQ(engine.MP_Action(44, 2), 1);
  const Rows expected = {
      "........", "........", "........", "...BBB..",
      "........", "........", "........", "........",
  };
  EXPECT_EQ(RowsOf(engine.p_Ban), expected);
}

TEST_F(ReversiCPUTest, FillingTheLastSquareGivesOne) {
  // White fills h8, enclosing g8; then neither side has a square.
  std::array<std::string_view, 8> rows = {
      "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
      "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWB.",
  };
  engine.p_Ban = BoardFromRows(rows);
  EXPECT_EQ(engine.MP_Action(88, 1), 1);
  EXPECT_EQ(engine.p_Ban[87], 1);
  EXPECT_EQ(engine.p_Ban[88], 1);
}

TEST_F(ReversiCPUTest, DirectionCheckFindsALineWithoutWriting) {
  // South of d3: white on d4, closed by black on d5.
  EXPECT_TRUE(engine.MP_DirectionCheck(34, 2));
  EXPECT_FALSE(engine.MP_DirectionCheck(34, 1));
  EXPECT_FALSE(engine.MP_DirectionCheck(11, 2));
  EXPECT_EQ(engine.p_Ban, BoardFromRows(replay_test::kStartRows));
}

TEST_F(ReversiCPUTest, DirectionCheckIgnoresTheContentOfItsSquare) {
  engine.p_Ban[34] = 1;
  EXPECT_TRUE(engine.MP_DirectionCheck(34, 2));
  engine.p_Ban[34] = -1;
  EXPECT_TRUE(engine.MP_DirectionCheck(34, 2));
}

// Boards put together by hand may lack the ring; walks must still end at the array's ends.
TEST(ReversiCPUBounds, WalksStayInsideTheArrayOnABoardWithoutRing) {
  ReversiCPU engine;
  engine.p_Ban.fill(1);
  const auto before = engine.p_Ban;
  for (Integer pos = -300; pos <= 300; ++pos) {
    EXPECT_FALSE(engine.MP_DirectionCheck(pos, 2)) << pos;
    EXPECT_FALSE(engine.MP_Reverse(pos, 2)) << pos;
    EXPECT_EQ(engine.MP_Action(pos, 2), -1) << pos;
  }
  EXPECT_EQ(engine.p_Ban, before);
}

TEST(ReversiCPUBounds, EdgeCellsOfAFullArrayFlipOnlyWithinIt) {
  // Every cell white but a black row 0: a piece on the bottom edge walks north through the
  // whole column and stops at the top, never beyond.
  ReversiCPU engine;
  engine.p_Ban.fill(1);
  for (int cell = 0; cell <= 9; ++cell) engine.p_Ban[cell] = 2;
  engine.p_Ban[95] = 0;
  EXPECT_TRUE(engine.MP_Reverse(95, 2));
  for (int cell = 5; cell <= 95; cell += 10) EXPECT_EQ(engine.p_Ban[cell], 2) << cell;
}

// Leaves after depth plies from the start. A side without a square passes, which takes one
// ply; a position where neither side can move is a leaf however deep the count goes.
std::uint64_t Perft(const ReversiCPU& engine, Integer color, int depth) {
  if (depth == 0) return 1;
  const Integer opp = color == 1 ? 2 : 1;
  std::uint64_t leaves = 0;
  bool moved = false;
  for (Integer cell = 11; cell <= 88; ++cell) {
    if (engine.p_Ban[cell] != 0 || !engine.MP_DirectionCheck(cell, color)) continue;
    moved = true;
    ReversiCPU branch = engine;
    EXPECT_NE(branch.MP_Action(cell, color), -1) << cell;
    leaves += Perft(branch, opp, depth - 1);
  }
  if (moved) return leaves;
  for (Integer cell = 11; cell <= 88; ++cell) {
    if (engine.p_Ban[cell] == 0 && engine.MP_DirectionCheck(cell, opp)) {
      return Perft(engine, opp, depth - 1);
    }
  }
  return 1;
}

TEST(ReversiCPUPerft, LeafCountsFromTheStartMatchPublishedFigures) {
  constexpr std::uint64_t kLeaves[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
  ReversiCPU engine;
  engine.MP_AllInitialize();
  for (int depth = 1; depth <= 8; ++depth) {
    EXPECT_EQ(Perft(engine, 2, depth), kLeaves[depth]) << "depth " << depth;
  }
}

}  // namespace
