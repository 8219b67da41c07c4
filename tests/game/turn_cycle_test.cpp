// The turn cycle on the real window: the start, moves, passes and the end of a game, with
// their texts and sounds, the timers running on the event loop.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/game_fixture.h"
#include "game/reversi.h"
#include "game/text_canvases.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

namespace {

constexpr Integer kWhite = 1;
constexpr Integer kBlack = 2;
constexpr Integer kStartSound = 174;
constexpr Integer kFlipSound = 170;
constexpr Integer kPassSound = 172;
constexpr Integer kEndSound = 168;

std::vector<std::string_view> Moves(std::string_view record) {
  std::vector<std::string_view> moves;
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) moves.push_back(record.substr(i, 2));
  return moves;
}

std::string Panel(int black, std::string_view blackName, int white, std::string_view whiteName) {
  return "\r\r黒 = " + std::to_string(black) + "\r" + std::string(blackName) + "\r\r白 = " +
         std::to_string(white) + "\r" + std::string(whiteName) + "\r\r";
}

using TurnCycleTest = GameTest;

TEST_F(TurnCycleTest, StartNamesBlackAndPlaysTheStartSound) {
  startGame();
  EXPECT_EQ(messageLine(), "Blackの先番です");
  EXPECT_EQ(panelText(), Panel(0, "Black", 0, "White")) << "the panel counts stay 0 until a move";
  EXPECT_EQ(fake::PlayedSounds(), std::vector<Integer>{kStartSound});
  for (Integer i = 0; i < 100; ++i) EXPECT_EQ(cell(i).PlayPieceColor, kBlack) << i;
}

TEST_F(TurnCycleTest, FirstMoveUpdatesThePanelThenHandsTheTurnToWhite) {
  click("d3");
  EXPECT_EQ(panelText(), Panel(4, "Black", 1, "White"));
  EXPECT_EQ(messageLine(), "Blackの先番です") << "the turn message waits for the timer";

  ASSERT_TRUE(waitForTurnCycle());
  EXPECT_EQ(messageLine(), "Whiteの番です");
  EXPECT_EQ(cell(SquareIndex("c3")).PlayPieceColor, kWhite);
}

TEST_F(TurnCycleTest, FullBoardDrawFromTheWorldChampionship) {
  // 2010 world championship: two passes by black near the end, 32-32.
  const auto moves = Moves(
      "F5D6C3D3C4F4F6F3E6E7D7G6F8F7H6C5C6D8E3B6G4B4B5H3H4E2D2G3F1F2G5E8C8C7A3E1D1C1B1C2A6G2B8"
      "A5G8H5H1A7B2G1A4B7H2A2A8A1B3H7G7H8");
  ASSERT_EQ(moves.size(), 60u);
  startGame();

  std::vector<std::size_t> passesAfterMove;
  for (std::size_t k = 0; k < moves.size(); ++k) {
    const int beepsBefore = fake::BeepCount();
    ASSERT_NO_FATAL_FAILURE(play(moves[k]));
    ASSERT_NE(cell(SquareIndex(moves[k])).PieceCheck, 0) << "move " << k + 1 << " " << moves[k];
    if (fake::BeepCount() != beepsBefore) {
      passesAfterMove.push_back(k + 1);
      EXPECT_EQ(cell(SquareIndex("h7")).PlayPieceColor, kWhite) << "black passed, white again";
    }
  }

  EXPECT_EQ(messageLine(), "白=32  黒=32  引き分けです");
  EXPECT_EQ(passesAfterMove, (std::vector<std::size_t>{56, 57}));  // after A1 and after B3
  std::vector<Integer> expected = {kStartSound};
  for (std::size_t k = 1; k <= moves.size(); ++k) {
    expected.push_back(kFlipSound);
    if (k == 56 || k == 57) expected.push_back(kPassSound);
  }
  expected.push_back(kEndSound);
  EXPECT_EQ(fake::PlayedSounds(), expected);
  EXPECT_EQ(fake::BeepCount(), 2);
}

TEST_F(TurnCycleTest, GameEndsAfterTwoPassesInARow) {
  for (auto move : Moves("d3c3b3d2e1d6d7e3")) ASSERT_NO_FATAL_FAILURE(play(move));
  fake::ClearRecords();

  ASSERT_NO_FATAL_FAILURE(play("f4"));

  EXPECT_EQ(messageLine(), "白=0  黒=13  Blackの勝ちです");
  EXPECT_EQ(fake::PlayedSounds(),
            (std::vector<Integer>{kFlipSound, kPassSound, kPassSound, kEndSound}));
  EXPECT_EQ(fake::BeepCount(), 2);
  EXPECT_EQ(game().p_TurnSkip, 2);

  startGame();
  EXPECT_EQ(game().p_TurnSkip, 0) << "the next game counts no pass of the last";
}

TEST_F(TurnCycleTest, EndTextNamesTheWinnerByColour) {
  struct Row {
    const char* name;
    Integer jibunPiece;  // the colour of the side named "Black" here
    int black;
    int white;
    const char* text;
  };
  const Row rows[] = {
      {"BlackWins", 2, 40, 20, "白=20  黒=40  Blackの勝ちです"},
      {"WhiteWins", 2, 20, 40, "白=40  黒=20  Whiteの勝ちです"},
      {"Draw", 2, 32, 32, "白=32  黒=32  引き分けです"},
      {"SidesSwapped", 1, 40, 20, "白=20  黒=40  Whiteの勝ちです"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    startGame();
    game().p_JibunPiece = row.jibunPiece;
    for (int k = 0; k < 64; ++k) {
      cell(10 * (k / 8 + 1) + k % 8 + 1).MP_PieceReverse(k < row.black ? 2 : k < row.black + row.white ? 1 : 0);
    }
    fake::ClearRecords();
    game().MP_GameEndMassage();
    EXPECT_EQ(messageLine(), row.text);
    EXPECT_EQ(fake::PlayedSounds(), std::vector<Integer>{kEndSound});
  }
}

TEST_F(TurnCycleTest, TurnMessageNamesTheStoredColourOrTheTurnCountsSide) {
  struct Row {
    const char* name;
    Integer playerColor;
    Integer turnCount;
    const char* message;  // nullptr: the line keeps what it showed
  };
  const Row rows[] = {
      {"NoStoredColourEvenCount", -1, 0, "Blackの番です"},
      {"NoStoredColourOddCount", -1, 3, "Whiteの番です"},
      {"ZeroCountsAsNone", 0, 1, "Whiteの番です"},
      {"StoredWhite", 1, 0, "Whiteの番です"},
      {"StoredBlack", 2, 1, "Blackの番です"},
      {"NoSuchColour", 3, 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game().MP_Print("before");
    ControlByName<InfoCanvas>(window(), "InfoCanvas1").p_Text = "stale";
    game().p_PlayerColor = row.playerColor;
    game().p_TurnCount = row.turnCount;

    game().MP_TurnMassage();

    EXPECT_EQ(messageLine(), row.message ? row.message : "before");
    EXPECT_EQ(panelText(), Panel(2, "Black", 2, "White")) << "the panel is refreshed in every case";
  }
}

// Fault mended: nothing refused a click in the 100 ms between a move and the next turn, so
// black could move twice in a row.
TEST_F(TurnCycleTest, SecondClickBeforeTheNextTurnIsRefused) {
  click("d3");
  for (Integer i = 0; i < 100; ++i) ASSERT_TRUE(cell(i).WaitCheck) << i;

  click("f5");  // legal for black again, had the board still taken it

  EXPECT_EQ(cell(SquareIndex("f5")).PieceCheck, 0);
  EXPECT_EQ(game().p_TurnCount, 1);
  ASSERT_TRUE(waitForTurnCycle());
  for (Integer i = 0; i < 100; ++i) ASSERT_FALSE(cell(i).WaitCheck) << i;
  EXPECT_EQ(messageLine(), "Whiteの番です");
  EXPECT_EQ(cell(SquareIndex("f5")).PlayPieceColor, kWhite);

  ASSERT_NO_FATAL_FAILURE(play("c3"));
  EXPECT_EQ(cell(SquareIndex("c3")).PieceCheck, kWhite) << "the next turn takes clicks again";
}

// Fault mended: a new game did not stop a pending turn timer, whose step then ran on the new
// game (after a pass it even handed white the first move).
struct PendingStep {
  const char* name;
  const char* moves;     // played out with the turn cycle
  const char* lastMove;  // clicked, then a new game before the named timer fires
  const char* pendingTimer;
};

void PrintTo(const PendingStep& step, std::ostream* os) { *os << step.name; }

class NewGameTest : public GameTest, public ::testing::WithParamInterface<PendingStep> {};

TEST_P(NewGameTest, NewGameCancelsThePendingTurnStep) {
  const PendingStep& step = GetParam();
  for (auto move : Moves(step.moves)) ASSERT_NO_FATAL_FAILURE(play(move));
  click(step.lastMove);
  ASSERT_TRUE(support::RunEventLoopUntil([&] { return timer(step.pendingTimer).isRunning(); }, 1000));

  startGame();
  support::RunEventLoopFor(400);

  EXPECT_EQ(game().p_TurnCount, 0);
  EXPECT_EQ(messageLine(), "Blackの先番です");
  for (Integer i = 0; i < 100; ++i) ASSERT_EQ(cell(i).PlayPieceColor, kBlack) << i;
}

const PendingStep kPendingSteps[] = {
    {"AfterAMove", "", "d3", "NextTurnTimer"},
    {"AfterAPass", "d3c3b3d2e1d6d7e3", "f4", "TurnSkipTimer"},
};

INSTANTIATE_TEST_SUITE_P(PendingSteps, NewGameTest, ::testing::ValuesIn(kPendingSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Fault mended: after a replay step had stored a colour, every later turn message of the
// game named that colour's side, whoever was to move.
TEST_F(TurnCycleTest, TurnMessageNamesTheSideToMoveAfterAReplayStep) {
  game().p_PlayerColor = kBlack;  // as the replay's step to the first position leaves it
  ASSERT_NO_FATAL_FAILURE(play("d3"));
  EXPECT_EQ(messageLine(), "Whiteの番です");
  ASSERT_NO_FATAL_FAILURE(play("c3"));
  EXPECT_EQ(messageLine(), "Blackの番です");
}

TEST_F(TurnCycleTest, PassLeavesTheFirstMoveFlagsAsTheyWere) {
  for (auto move : Moves("d3c3b3d2e1d6d7e3")) ASSERT_NO_FATAL_FAILURE(play(move));
  click("f4");
  const bool afterMove = cell(0).SenkouCheck;
  ASSERT_TRUE(waitForTurnCycle());
  for (Integer i = 0; i < 100; ++i) EXPECT_EQ(cell(i).SenkouCheck, afterMove) << i;
}

TEST_F(TurnCycleTest, EachMoveTurnsOverTheFirstMoveFlagOnEveryCell) {
  ASSERT_TRUE(cell(SquareIndex("d3")).SenkouCheck);
  ASSERT_NO_FATAL_FAILURE(play("d3"));
  for (Integer i = 0; i < 100; ++i) ASSERT_FALSE(cell(i).SenkouCheck) << i;
  ASSERT_NO_FATAL_FAILURE(play("c3"));
  for (Integer i = 0; i < 100; ++i) ASSERT_TRUE(cell(i).SenkouCheck) << i;
}

}  // namespace
