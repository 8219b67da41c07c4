/*
 * Checks how KifuPositions turns a string of moves into three parallel arrays: the square of each
 * move, the board after it and the colour that played it. SetKifu reads the string two bytes at a
 * time and plays the pairs on the ReversiCPU passed to it. Index 0 of KifuData and Banmen stands
 * for the start position, so pair n is found at index n there but at n - 1 in PlayerColor. A pair
 * that cannot be played still takes an index, with a board row of zeros. The tests go from short
 * hand-made strings to a full game and then a file of sample games.
 */
#include "records/core/kifu_positions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/core/kifu_line.h"
#include "support/kifu_fields.h"
#include "records/core/replay_board_rows.h"

namespace {

using replay_test::BoardFromRows;
using replay_test::IsRingCell;
using replay_test::Rows;
using replay_test::RowsOf;

// A full game in capitals, ending 32-32, in which black's 57th move leaves black without
// an answer to white's 58th, so white plays twice in a row.
constexpr std::string_view kCapitalGame =
    "D3C5F6F5F4C3C4D2E2B4D1F3B5E3F2F1A4D6E6E7F7B6E8C6B3A5D7A3E1A6G1A2C2C7B8D8C8G8G6H6G5H5"
    "G4H4H3G7H8F8H7A8A7B7A1B2G3G2H2H1C1B1";

class KifuPositionsTest : public testing::Test {
 protected:
  void Rebuild(std::string_view moves) { positions.SetKifu(moves, engine); }

  // The upper bounds are inclusive and -1 when there is nothing, so the loop then does not run and
  // the result is an empty vector.
  std::vector<Integer> KifuDataArray() const {
    std::vector<Integer> values;
    for (Integer k = 0; k <= positions.KifuDataUbound(); ++k) {
      values.push_back(positions.KifuData(k));
    }
    return values;
  }
  std::vector<Integer> PlayerColorArray() const {
    std::vector<Integer> values;
    for (Integer k = 0; k <= positions.PlayerColorUbound(); ++k) {
      values.push_back(positions.PlayerColor(k));
    }
    return values;
  }
  // Finds the rows of pairs that were not played. A played row cannot be mistaken for one, because
  // its border ring holds -1 even where the board has no pieces.
  std::set<Integer> AllZeroRows() const {
    std::set<Integer> rows;
    for (Integer row = 0; row <= positions.BanmenUbound(); ++row) {
      bool allZero = true;
      for (Integer column = 0; column < 100; ++column) {
        allZero = allZero && positions.Banmen(row, column) == 0;
      }
      if (allZero) rows.insert(row);
    }
    return rows;
  }
  std::vector<Integer> Row(Integer row) const {
    std::vector<Integer> cells;
    for (Integer column = 0; column < 100; ++column) cells.push_back(positions.Banmen(row, column));
    return cells;
  }
  // Each comparison adds 1 or 0. The ring's -1 matches neither piece colour, so counting over all
  // 100 cells gives the pieces on the board alone.
  int Count(Integer row, Integer color) const {
    int count = 0;
    for (Integer column = 0; column < 100; ++column) {
      count += positions.Banmen(row, column) == color;
    }
    return count;
  }

  // GoogleTest builds a new fixture object for each test, so neither the engine nor the positions
  // carry anything over from another test.
  ReversiCPU engine;
  KifuPositions positions;
};

// Returns a vector rather than the helper's array so that it compares directly with Row().
std::vector<Integer> StartRowWithRing() {
  const auto board = BoardFromRows(replay_test::kStartRows);
  return {board.begin(), board.end()};
}

TEST_F(KifuPositionsTest, StartsEmpty) {
  EXPECT_EQ(positions.KifuDataUbound(), -1);
  EXPECT_EQ(positions.BanmenUbound(), -1);
  EXPECT_EQ(positions.PlayerColorUbound(), -1);
}

// Expected arrays for one string of moves. A square is 10 * row + column, so f5 is 56; kifuData
// begins with -1 for the start position and is therefore one longer than playerColor. A lone last
// byte gives only its column (d is 4), and a pair that names no square gives 0.
struct MovesCase {
  const char* label;
  std::string_view moves;
  std::vector<Integer> kifuData;
  std::vector<Integer> playerColor;
  std::set<Integer> allZeroRows;
};

TEST_F(KifuPositionsTest, EveryPairMakesOnePosition) {
  const MovesCase cases[] = {
      {"empty", "", {-1}, {}, {}},
      {"f5", "f5", {-1, 56}, {2}, {}},
      {"capitalF5", "F5", {-1, 56}, {2}, {}},
      {"f5d6", "f5d6", {-1, 56, 64}, {2, 1}, {}},
      {"occupiedSquare", "f5f5", {-1, 56, 56}, {2, 1}, {2}},
      // c3 leaves white without a piece: black plays on after it.
      {"passAfterIllegal", "f5f5c3a1", {-1, 56, 56, 33, 11}, {2, 1, 2, 2}, {2, 4}},
      {"oddLengthLastByte", "f5d", {-1, 56, 4}, {2, 1}, {2}},
      {"noSquare", "z9", {-1, 0}, {2}, {1}},
      {"blankShiftsPairs", "f5 d6", {-1, 56, 0, 0}, {2, 1, 2}, {2, 3}},
      {"illegalKeepsAlternation", "a1e3", {-1, 11, 35}, {2, 1}, {1}},
      {"multiByteCharacter", "f5\xE3\x81\x82", {-1, 56, 0, 0}, {2, 1, 2}, {2, 3}},
  };
  for (const MovesCase& c : cases) {
    // All cases share one KifuPositions object, so a case also fails if SetKifu leaves entries
    // behind from the case before.
    Rebuild(c.moves);
    EXPECT_EQ(KifuDataArray(), c.kifuData) << c.label;
    EXPECT_EQ(positions.BanmenUbound(), positions.KifuDataUbound()) << c.label;
    EXPECT_EQ(PlayerColorArray(), c.playerColor) << c.label;
    EXPECT_EQ(AllZeroRows(), c.allZeroRows) << c.label;
    EXPECT_EQ(Row(0), StartRowWithRing()) << c.label;
  }
}

TEST_F(KifuPositionsTest, LegalRowsHoldTheBoardWithItsRing) {
  Rebuild("f5f5c3");
  const Rows afterF5 = {
      "........", "........", "........", "...WB...",
      "...BBB..", "........", "........", "........",
  };
  const Rows afterC3 = {
      "........", "........", "..B.....", "...BB...",
      "...BBB..", "........", "........", "........",
  };
  EXPECT_EQ(RowsOf(positions.BanmenRow(1)), afterF5);
  // Row 2 belongs to the second f5, which is refused because the square is taken. Row 3 must
  // therefore build on the board of row 1: c3 turns d4 black and white has no piece left.
  EXPECT_EQ(RowsOf(positions.BanmenRow(3)), afterC3);
  for (Integer row : {1, 3}) {
    for (Integer column = 0; column < 100; ++column) {
      if (IsRingCell(column)) {
        EXPECT_EQ(positions.Banmen(row, column), -1) << row << "," << column;
      }
    }
  }
  // The engine is left on the board after the last legal pair.
  EXPECT_EQ(RowsOf(engine.p_Ban), afterC3);
}

TEST_F(KifuPositionsTest, FullGameWithAPassEndsLevel) {
  Rebuild(kCapitalGame);
  ASSERT_EQ(positions.KifuDataUbound(), 60);
  EXPECT_EQ(positions.PlayerColorUbound(), 59);
  EXPECT_TRUE(AllZeroRows().empty());
  // PlayerColor(k) is the colour of move k + 1: moves 58 and 59 are both white's.
  EXPECT_EQ(positions.PlayerColor(56), 2);
  EXPECT_EQ(positions.PlayerColor(57), 1);
  EXPECT_EQ(positions.PlayerColor(58), 1);
  EXPECT_EQ(positions.PlayerColor(59), 2);
  // The start position has four pieces, so move 1 (k = 0) must leave five and move 60 (k = 59)
  // must leave 64.
  for (Integer k = 0; k < 60; ++k) {
    // Each legal move adds one piece, of the colour recorded for it.
    EXPECT_EQ(Count(k + 1, 1) + Count(k + 1, 2), k + 5) << k;
    // The indexes differ by one because KifuData(0) is the start position, which has no colour of
    // its own.
    EXPECT_EQ(positions.Banmen(k + 1, positions.KifuData(k + 1)), positions.PlayerColor(k)) << k;
  }
  EXPECT_EQ(Count(60, 2), 32);
  EXPECT_EQ(Count(60, 1), 32);
}

TEST_F(KifuPositionsTest, PairsBeyondTheFullBoardAreStillPositions) {
  std::string moves(kCapitalGame);
  // Five bytes after the 60 moves make two whole pairs and a single c, so the last index is 63.
  // With the board full none of them can be played, which gives the three zero rows.
  moves += "a1h8c";
  Rebuild(moves);
  ASSERT_EQ(positions.KifuDataUbound(), 63);
  EXPECT_EQ(positions.PlayerColorUbound(), 62);
  EXPECT_EQ(AllZeroRows(), (std::set<Integer>{61, 62, 63}));
  EXPECT_EQ(positions.KifuData(61), 11);
  EXPECT_EQ(positions.KifuData(62), 88);
  EXPECT_EQ(positions.KifuData(63), 3);
  // The last move (b1, black) left white nothing, so black plays pair 61; then alternation.
  EXPECT_EQ(positions.PlayerColor(60), 2);
  EXPECT_EQ(positions.PlayerColor(61), 1);
  EXPECT_EQ(positions.PlayerColor(62), 2);
}

TEST_F(KifuPositionsTest, RebuildStartsAgainFromTheStartPosition) {
  Rebuild(kCapitalGame);
  // The second string is much shorter than the first, so anything kept from the 60-move game would
  // show as extra entries or a wrong row 0.
  Rebuild("f5d6");
  EXPECT_EQ(KifuDataArray(), (std::vector<Integer>{-1, 56, 64}));
  EXPECT_EQ(PlayerColorArray(), (std::vector<Integer>{2, 1}));
  EXPECT_EQ(positions.BanmenUbound(), 2);
  EXPECT_EQ(Row(0), StartRowWithRing());
  EXPECT_TRUE(AllZeroRows().empty());
}

TEST_F(KifuPositionsTest, ClearEmptiesAllThreeArrays) {
  Rebuild("f5d6");
  positions.Clear();
  EXPECT_EQ(positions.KifuDataUbound(), -1);
  EXPECT_EQ(positions.BanmenUbound(), -1);
  EXPECT_EQ(positions.PlayerColorUbound(), -1);
  // Clearing removes the start position too, unlike SetKifu with an empty string, which leaves row
  // 0 readable.
  EXPECT_THROW(positions.Banmen(0, 0), std::out_of_range);
}

TEST_F(KifuPositionsTest, ReadsOutsideTheBoundsThrow) {
  // One pair gives KifuData and Banmen the indexes 0 and 1, but PlayerColor only index 0, so the
  // same index 1 is valid in two arrays and out of range in the third.
  Rebuild("f5");
  EXPECT_THROW(positions.KifuData(2), std::out_of_range);
  EXPECT_THROW(positions.KifuData(-1), std::out_of_range);
  EXPECT_THROW(positions.PlayerColor(1), std::out_of_range);
  EXPECT_THROW(positions.Banmen(2, 0), std::out_of_range);
  EXPECT_THROW(positions.Banmen(1, 100), std::out_of_range);
  // Columns need a check of their own: in a flat index, column -1 of row 1 would fall on cell 99
  // of row 0 and look valid.
  EXPECT_THROW(positions.Banmen(1, -1), std::out_of_range);
}

// Two hundred random legal games, passes and early ends included: no pair may come out
// illegal, and every move's square holds the colour recorded for it.
TEST_F(KifuPositionsTest, SampleGamesReplayWithoutAnIllegalMove) {
  // Binary mode leaves the bytes as stored. This matters because ReadKifuLine keeps a carriage
  // return as part of the moves, where it would count as a further byte to pair.
  std::ifstream file(std::string(TEST_DATA_DIR) + "/records-utf8.txt", std::ios::binary);
  ASSERT_TRUE(file) << TEST_DATA_DIR;
  int games = 0;
  for (std::string line; std::getline(file, line);) {
    const auto record = ReadKifuLine(line);
    if (!record) continue;
    ++games;
    Rebuild(record->moves);
    const Integer n = positions.KifuDataUbound();
    // Adding 1 before halving rounds up, since a single last byte counts as a pair: 5 bytes give
    // 3. The upper bound equals the number of pairs because index 0 is taken by the start
    // position.
    ASSERT_EQ(static_cast<std::size_t>(n), (record->moves.size() + 1) / 2) << line;
    ASSERT_TRUE(AllZeroRows().empty()) << line;
    for (Integer k = 0; k < n; ++k) {
      ASSERT_EQ(positions.Banmen(k + 1, positions.KifuData(k + 1)), positions.PlayerColor(k))
          << line << " move " << k + 1;
    }
  }
  // Lines that are no record are skipped silently, so without this count a file with no readable
  // records would pass with nothing checked.
  EXPECT_EQ(games, 200);
}

}  // namespace
