// The positions of a move string, built on the window's replay engine, and one of them shown
// on the board cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/reversi.h"
#include "records/core/reversi_cpu.h"
#include "records/records_fixture.h"
#include "support/fake_platform.h"

namespace {

const BoardRows kEmpty = {"........", "........", "........", "........",
                          "........", "........", "........", "........"};

class RecordPositionsTest : public RecordsTest {
 protected:
  // Ubound is the last valid index, not a count, so the loop includes it. Element 0 belongs to the
  // start position, which no move led to, and holds -1.
  std::vector<Integer> kifuData() {
    std::vector<Integer> data;
    for (Integer k = 0; k <= window().p_KifuPositions.KifuDataUbound(); ++k) {
      data.push_back(window().p_KifuPositions.KifuData(k));
    }
    return data;
  }
  // PlayerColor(k) is the side that plays pair k + 1, 2 for black and 1 for white, so this list is
  // one shorter than kifuData() and empty when there are no pairs.
  std::vector<Integer> playerColors() {
    std::vector<Integer> colors;
    for (Integer k = 0; k <= window().p_KifuPositions.PlayerColorUbound(); ++k) {
      colors.push_back(window().p_KifuPositions.PlayerColor(k));
    }
    return colors;
  }
  // The positions whose row is 0 in all 100 columns, ring included.
  std::vector<Integer> allZeroRows() {
    std::vector<Integer> rows;
    for (Integer k = 0; k <= window().p_KifuPositions.BanmenUbound(); ++k) {
      bool zero = true;
      // A legal row has -1 on its ring, so it can never pass as all zero; reading all 100 columns
      // also checks that an illegal pair leaves nothing in its row.
      for (Integer i = 0; i < 100; ++i) zero = zero && window().p_KifuPositions.Banmen(k, i) == 0;
      if (zero) rows.push_back(k);
    }
    return rows;
  }
};

// Expected results for one move string. A square is 10 * row + column, so f5 is 56 and d6 is 64.
// Bytes are taken two at a time: "f5 d6" splits into "f5", " d" and "6", and the last two give 0.
struct SetKifuCase {
  const char* name;
  std::string moves;
  std::vector<Integer> kifuData;
  std::vector<Integer> playerColors;
  std::vector<Integer> allZeroRows;
};

TEST_F(RecordPositionsTest, EveryPairGivesOnePosition) {
  const SetKifuCase cases[] = {
      {"empty", "", {-1}, {}, {}},
      {"f5", "f5", {-1, 56}, {2}, {}},
      {"F5 in capitals", "F5", {-1, 56}, {2}, {}},
      {"f5d6", "f5d6", {-1, 56, 64}, {2, 1}, {}},
      {"f5f5 on an occupied square", "f5f5", {-1, 56, 56}, {2, 1}, {2}},
      {"f5f5c3 leaves white without a piece", "f5f5c3", {-1, 56, 56, 33}, {2, 1, 2}, {2}},
      {"f5d ends on a single byte", "f5d", {-1, 56, 4}, {2, 1}, {2}},
      {"z9 names no square", "z9", {-1, 0}, {2}, {1}},
      {"a blank shifts the pairs", "f5 d6", {-1, 56, 0, 0}, {2, 1, 2}, {2, 3}},
  };
  for (const SetKifuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one window, so each call has to replace everything the previous string left.
    window().MP_SetKifu(c.moves);
    EXPECT_EQ(kifuData(), c.kifuData);
    EXPECT_EQ(playerColors(), c.playerColors);
    EXPECT_EQ(window().p_KifuPositions.BanmenUbound(), window().p_KifuPositions.KifuDataUbound());
    EXPECT_EQ(allZeroRows(), c.allZeroRows);
    EXPECT_EQ(position(0), kStartPosition);
  }
}

TEST_F(RecordPositionsTest, StoredRowsHoldTheBoardAfterEachLegalPair) {
  window().MP_SetKifu("f5");
  EXPECT_EQ(position(1), (BoardRows{"........", "........", "........", "...WB...",
                                    "...BBB..", "........", "........", "........"}));
  // The second f5 is illegal but still uses up white's turn, so c3 is black's. It is played on the
  // board of position 1, not on the zero row of position 2: c3 and e5 enclose d4, which turns
  // black.
  window().MP_SetKifu("f5f5c3");
  EXPECT_EQ(position(3), (BoardRows{"........", "........", "..B.....", "...BB...",
                                    "...BBB..", "........", "........", "........"}));
  // The ring is part of every legal row.
  for (Integer i : {0, 9, 10, 19, 90, 99}) EXPECT_EQ(window().p_KifuPositions.Banmen(3, i), -1);
}

TEST_F(RecordPositionsTest, MoreThanSixtyPairsAreAllProcessed) {
  // The record's 60 pairs fill the board, so the five added ones are all illegal and positions 61
  // to 65 are zero rows.
  window().MP_SetKifu(std::string(kCapitalRecord) + "a1b2c3d4e5");
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 65);
  EXPECT_EQ(window().p_KifuPositions.PlayerColorUbound(), 64);
  EXPECT_EQ(allZeroRows(), (std::vector<Integer>{61, 62, 63, 64, 65}));
}

// Positions used to take 100 Integers per pair, so a dropped text of millions of pairs took
// gigabytes; now each position costs a few bytes and the boards are kept once each.
TEST_F(RecordPositionsTest, LongStringsKeepTheirPositionsCompact) {
  std::string moves;
  // Neither corner is a legal first move, so every pair is illegal and the board never gets past
  // the start.
  for (int i = 0; i < 1'000'000; ++i) moves += i % 2 ? "a1" : "h8";
  window().MP_SetKifu(moves);
  const KifuPositions& positions = window().p_KifuPositions;
  ASSERT_EQ(positions.KifuDataUbound(), 1'000'000);
  EXPECT_LT(positions.BytesHeld(), 4u * 1'000'001 + 64 * 100);
  // Cell 44 is d4: 0 in the last, illegal position and white's 1 at the start.
  EXPECT_EQ(positions.Banmen(1'000'000, 44), 0);
  EXPECT_EQ(positions.Banmen(0, 44), 1);
}

TEST_F(RecordPositionsTest, BoardSetShowsAPositionAndMarksItsMove) {
  window().MP_SetKifu("f5d6");
  window().MP_BoardSet(2);
  EXPECT_EQ(board(), (BoardRows{"........", "........", "........", "...WB...",
                                "...WBB..", "...W....", "........", "........"}));
  // Only the move that led to the shown position is marked: d6 at 64, not the earlier f5 at 56.
  EXPECT_EQ(markedCells(), (std::vector<Integer>{64}));

  window().MP_BoardSet(0);
  EXPECT_EQ(board(), kStartPosition);
  EXPECT_TRUE(markedCells().empty());
}

TEST_F(RecordPositionsTest, BoardSetOfAnIllegalPairShowsTheEmptyBoardWithTheMarkOnItsCell) {
  window().MP_SetKifu("f5d");
  window().MP_BoardSet(2);
  EXPECT_EQ(board(), kEmpty);
  // The single byte "d" names ring cell 4, which keeps its mark but shows no piece.
  EXPECT_EQ(markedCells(), (std::vector<Integer>{4}));
}

TEST_F(RecordPositionsTest, BoardSetOutsideThePositionsChangesNoCell) {
  window().MP_SetKifu("f5d6");
  window().MP_BoardSet(1);
  const BoardRows shown = board();
  // Two pairs give positions 0 to 2, so 3 is the first index past the end. After Clear() below,
  // even 0 is outside.
  for (Integer pos : {-1, 3, 1000}) {
    SCOPED_TRACE(pos);
    window().MP_BoardSet(pos);
    EXPECT_EQ(board(), shown);
    EXPECT_EQ(markedCells(), (std::vector<Integer>{56}));
  }
  window().p_KifuPositions.Clear();
  window().MP_BoardSet(0);
  EXPECT_EQ(board(), shown);
  EXPECT_EQ(markedCells(), (std::vector<Integer>{56}));
}

TEST_F(RecordPositionsTest, BoardSetLeavesTheGameAlone) {
  window().MP_SetKifu("f5d6");
  // Taken after MP_SetKifu, so the comparison covers MP_BoardSet alone.
  const Integer turns = window().p_Reversi->p_TurnCount;
  const std::string message = messageLine();
  window().MP_BoardSet(2);
  EXPECT_EQ(window().p_Reversi->p_TurnCount, turns);
  EXPECT_EQ(messageLine(), message);
  for (Integer i = 0; i < 100; ++i) EXPECT_EQ(cell(i).PlayPieceColor, 2) << "cell " << i;
}

// A record written in capitals whose pass is worked out from the position: white plays moves
// 58 and 59, black has no square after 57.
TEST_F(RecordPositionsTest, CapitalRecordWithAPassEndsLevel) {
  setTyped(kCapitalRecord);
  ASSERT_EQ(window().p_Mode, 0);
  ASSERT_EQ(window().p_KifuPositions.KifuDataUbound(), 60);
  EXPECT_TRUE(allZeroRows().empty());
  EXPECT_EQ(window().p_KifuPositions.PlayerColor(56), 2);
  EXPECT_EQ(window().p_KifuPositions.PlayerColor(57), 1);
  EXPECT_EQ(window().p_KifuPositions.PlayerColor(58), 1);

  // Position 57 waits for move 58 and position 58 for move 59, both white's because black passes,
  // so one more step shows the same message again.
  for (int step = 1; step <= 57; ++step) push("PushButton4");
  EXPECT_EQ(messageLine(), "Whiteの番です");
  push("PushButton4");
  EXPECT_EQ(messageLine(), "Whiteの番です");

  // Drops the sounds of the 58 steps, so the list checked below holds only what the jump to the
  // last position plays.
  fake::ClearRecords();
  push("PushButton5");
  EXPECT_EQ(window().p_Position, 60);
  EXPECT_EQ(messageLine(), "白=32  黒=32  引き分けです");
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{168}));
}

}  // namespace
