// The replay bar: the five step buttons and automatic replay at the interval of the popup
// menu, over a typed record, the manual record and no positions at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/popupmenu.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/reversi.h"
#include "records/records_fixture.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

namespace {


// Resource IDs as the fake platform notes them: the first is expected once for each step onto a
// move, the second on arrival at the last position.
constexpr Integer kFlip = 170;
constexpr Integer kGameEnd = 168;

// The buttons by number: 1 goes to the start, 2 one step back, 3 turns automatic replay on or off,
// 4 goes one step forward and 5 to the last position.
class ReplayTest : public RecordsTest {
 protected:
  PopupMenu& intervals() { return ControlByName<PopupMenu>(window(), "PopupMenu1"); }
  Timer& playTimer() { return timer("PlayTimer"); }
  // Each call also checks that the timer's mode and the button's caption agree with the flag, so a
  // test that asks whether replay runs covers all three.
  bool playing() {
    const bool on = window().p_PlayCheck;
    EXPECT_EQ(playTimer().Mode(), on ? 2 : 0);
    EXPECT_EQ(button("PushButton3").Caption(), on ? "■" : ">");
    return on;
  }
  // Calls the timer's action directly, so a test needs neither the event loop nor a wait; it does
  // so whether or not the timer is running.
  void tick() { window().PlayTimer_Action(); }
};

TEST_F(ReplayTest, StepsShowEachPositionWithItsMessage) {
  setTyped("f5d6c3");
  fake::ClearRecords();

  push("PushButton4");
  EXPECT_EQ(window().p_Position, 1);
  EXPECT_EQ(board(), position(1));
  // The first move, f5, is marked as row 5, column 6: 56.
  EXPECT_EQ(markedCells(), (std::vector<Integer>{56}));
  EXPECT_EQ(messageLine(), "Whiteの番です");
  push("PushButton4");
  EXPECT_EQ(messageLine(), "Blackの番です");
  push("PushButton4");
  EXPECT_EQ(window().p_Position, 3);
  EXPECT_EQ(board(), position(3));
  EXPECT_EQ(messageLine(), "白=2  黒=5  Blackの勝ちです");
  // The third step plays two sounds, its own flip and then the end of the game.
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{kFlip, kFlip, kFlip, kGameEnd}));

  // Another step forward at the last position must neither move nor announce the result again.
  fake::ClearRecords();
  push("PushButton4");
  EXPECT_EQ(window().p_Position, 3);
  EXPECT_TRUE(fake::PlayedSounds().empty());

  push("PushButton2");
  EXPECT_EQ(window().p_Position, 2);
  EXPECT_EQ(board(), position(2));
  EXPECT_EQ(messageLine(), "Blackの番です");

  push("PushButton1");
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_EQ(board(), kStartPosition);
  EXPECT_TRUE(markedCells().empty());
  EXPECT_EQ(messageLine(), "Blackの番です");
  EXPECT_EQ(window().p_Reversi->p_PlayerColor, 2);
  // A step back at the start stays at 0 rather than going to -1.
  push("PushButton2");
  EXPECT_EQ(window().p_Position, 0);

  push("PushButton5");
  EXPECT_EQ(window().p_Position, 3);
  EXPECT_EQ(messageLine(), "白=2  黒=5  Blackの勝ちです");
}

// A record line dropped from an editor brings its own line end, which once became an illegal
// last pair: ">>|" then showed an empty board and "白=0  黒=0  引き分けです".
TEST_F(ReplayTest, ADroppedLineEndsOnItsOwnLastPositionWhateverItsLineEnd) {
  // f5 turns e5 black, d6 turns d5 white and c3 turns d4 black: four starting discs and three
  // moves leave five black and two white.
  const BoardRows finalPosition = {"........", "........", "..B.....", "...BB...",
                                   "...WBB..", "...W....", "........", "........"};
  for (const char* lineEnd : {"\r\n", "\n", "\r", ""}) {
    // Names the line end in a failure report, with its control characters printed as escapes.
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    push("PushButton8");
    const std::string line = "2008/09/26\t00:26:05\tBlack\tWhite\tf5d6c3" + std::string(lineEnd);
    support::Drop(window(), {{line, std::nullopt}});
    setRow(0);
    // Position 0 is the start and each move adds one, so three moves give 3; a line end read as a
    // move would give 4.
    ASSERT_EQ(window().p_KifuPositions.KifuDataUbound(), 3);
    push("PushButton5");
    EXPECT_EQ(window().p_Position, 3);
    EXPECT_EQ(board(), finalPosition);
    EXPECT_EQ(messageLine(), "白=2  黒=5  Blackの勝ちです");
  }
}

TEST_F(ReplayTest, StepsStopAtSixtyOneInALongerRecord) {
  setTyped(std::string(kCapitalRecord) + "a1b2c3d4e5");
  ASSERT_EQ(window().p_KifuPositions.KifuDataUbound(), 65);
  // More pushes than the 65 positions need, so only the stop at 61 can hold the position there.
  for (int i = 0; i < 70; ++i) push("PushButton4");
  EXPECT_EQ(window().p_Position, 61);
  push("PushButton2");
  EXPECT_EQ(window().p_Position, 61);

  // Automatic replay at 61 neither steps nor stops, since the last position lies beyond.
  push("PushButton3");
  tick();
  EXPECT_EQ(window().p_Position, 61);
  EXPECT_TRUE(playing());
  // The tick left replay running, so a second push of the same button is what ends it.
  push("PushButton3");
  EXPECT_FALSE(playing());

  // The jump to the end is not held at 61. From 65 a step back does nothing, and the jump to the
  // start is the way out.
  push("PushButton5");
  EXPECT_EQ(window().p_Position, 65);
  push("PushButton2");
  EXPECT_EQ(window().p_Position, 65);
  push("PushButton1");
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_EQ(board(), kStartPosition);
}

// Position 0 is here both the first and the last, so steps in either direction have nowhere to go.
TEST_F(ReplayTest, TheManualRecordOfAStartHasOnePosition) {
  fake::ClearRecords();
  push("PushButton1");
  EXPECT_EQ(board(), kStartPosition);
  EXPECT_EQ(messageLine(), "Blackの番です");
  push("PushButton2");
  push("PushButton4");
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_TRUE(fake::PlayedSounds().empty());

  // The jump announces the result even though the position does not change: the four starting
  // discs count as a 2 to 2 draw.
  push("PushButton5");
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_EQ(messageLine(), "白=2  黒=2  引き分けです");
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{kGameEnd}));

  fake::ClearRecords();
  push("PushButton3");
  tick();
  EXPECT_FALSE(playing());
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_TRUE(fake::PlayedSounds().empty());
}

TEST_F(ReplayTest, WithNoPositionsTheStepsLeaveTheBoardAlone) {
  setTyped("no record");
  // An upper bound of -1 means no positions at all, not even the start.
  ASSERT_EQ(window().p_KifuPositions.KifuDataUbound(), -1);
  const BoardRows shown = board();

  push("PushButton1");
  EXPECT_EQ(board(), shown);
  EXPECT_EQ(messageLine(), "Blackの番です");

  // The position takes the upper bound, -1, while the board stays as it was; the message still
  // counts the discs shown, 2 to 2.
  push("PushButton5");
  EXPECT_EQ(window().p_Position, -1);
  EXPECT_EQ(board(), shown);
  EXPECT_EQ(messageLine(), "白=2  黒=2  引き分けです");
  push("PushButton2");
  push("PushButton4");
  EXPECT_EQ(window().p_Position, -1);

  push("PushButton3");
  tick();
  EXPECT_FALSE(playing());
}

TEST_F(ReplayTest, AutomaticReplayStopsInTheTickThatReachesTheEnd) {
  setTyped("f5d6c3");
  push("PushButton3");
  EXPECT_TRUE(playing());
  EXPECT_EQ(playTimer().Period(), 1000);
  EXPECT_EQ(window().p_Position, 0);  // the first step comes a period later

  // Two ticks go from 0 to 2 with replay still on; the third reaches 3 and turns it off itself,
  // without needing a fourth.
  tick();
  tick();
  EXPECT_EQ(window().p_Position, 2);
  EXPECT_TRUE(playing());
  tick();
  EXPECT_EQ(window().p_Position, 3);
  EXPECT_FALSE(playing());
}

TEST_F(ReplayTest, AutomaticReplayRunsOnTheEventLoopAtTheChosenInterval) {
  setTyped("f5d6");
  intervals().SetListIndex(0);  // 1秒
  fake::ClearRecords();
  push("PushButton3");
  // Here the real timer fires. Two moves at one second each take about two seconds, well inside
  // the limit of 5000 ms.
  EXPECT_TRUE(support::RunEventLoopUntil([this] { return !window().p_PlayCheck; }, 5000));
  EXPECT_EQ(window().p_Position, 2);
  EXPECT_FALSE(playing());
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{kFlip, kFlip, kGameEnd}));
}

TEST_F(ReplayTest, AStepByHandThatReachesTheEndStopsAutomaticReplay) {
  setTyped("f5d6");
  push("PushButton3");
  push("PushButton4");
  // One of two moves is shown, so a step by hand short of the end leaves replay running.
  EXPECT_TRUE(playing());
  push("PushButton4");
  EXPECT_FALSE(playing());
}

TEST_F(ReplayTest, AutomaticReplayStartedAtTheEndStopsWithoutAStep) {
  setTyped("f5d6");
  push("PushButton5");
  // The jump to the end plays the game-end sound, which has to be forgotten before the check that
  // the tick plays nothing.
  fake::ClearRecords();
  push("PushButton3");
  tick();
  EXPECT_FALSE(playing());
  EXPECT_EQ(window().p_Position, 2);
  EXPECT_TRUE(fake::PlayedSounds().empty());
}

TEST_F(ReplayTest, TheIntervalMenuHoldsOneToSixtySeconds) {
  window().PopupMenu1_Open();  // a second fill replaces the rows
  ASSERT_EQ(intervals().ListCount(), 60);
  EXPECT_EQ(intervals().List(0), "1秒");
  EXPECT_EQ(intervals().List(59), "60秒");
  EXPECT_EQ(intervals().ListIndex(), 0);

  push("PushButton3");
  // Row n stands for n + 1 seconds, so row 59 gives 60 seconds, a period of 60000 ms. The change
  // takes effect while replay runs and does not stop it.
  intervals().SetListIndex(59);
  window().PopupMenu1_Change();
  EXPECT_EQ(playTimer().Period(), 60000);
  EXPECT_TRUE(playing());
}

}  // namespace
