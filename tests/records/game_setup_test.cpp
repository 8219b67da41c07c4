// Starting a game from the chosen record, from typed moves or from nothing, and manual entry:
// the moves clicked on the board recorded and shown as positions.

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "framework/editfield.h"
#include "framework/listbox.h"
#include "game/core/square_names.h"
#include "game/reversi.h"
#include "records/records_fixture.h"
#include "support/fake_platform.h"

namespace {


class GameSetupTest : public RecordsTest {
 protected:
  // A click through the framework's mouse events, without waiting for the next turn.
  void clickOnly(std::string_view square) {
    QTest::mouseClick(cell(KifuHenkan(square)).widget(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
  }
  // Everything a click could change.
  struct Snapshot {
    BoardRows board;
    std::string syudou;
    Integer position, positions, turns;
    std::string message;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() {
    return {board(), window().p_SyudouData, window().p_Position, window().p_KifuPositions.KifuDataUbound(),
            window().p_Reversi->p_TurnCount, messageLine()};
  }
};

TEST_F(GameSetupTest, StartUpOpensManualEntryAtTheStartPosition) {
  EXPECT_EQ(window().p_Mode, 1);
  EXPECT_EQ(blackName(), "Black");
  EXPECT_EQ(whiteName(), "White");
  EXPECT_EQ(messageLine(), "Blackの先番です");
  EXPECT_EQ(window().p_SyudouData, "");
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 0);
  EXPECT_EQ(window().p_KifuPositions.KifuData(0), -1);
  EXPECT_EQ(window().p_KifuPositions.PlayerColorUbound(), -1);
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_EQ(board(), kStartPosition);
}

struct NamesCase {
  const char* name;
  std::string line;
  std::string black, white;
};

// The names used to be cut out of the list text from byte 19, which fits only when the date
// and time are 16 bytes together: with 15 the black name lost a byte, with 17 it began with a
// blank, and a Japanese name could be cut inside a character.
TEST_F(GameSetupTest, TheChosenRecordNamesBothSidesWhateverItsDateWidth) {
  const NamesCase cases[] = {
      {"16 bytes of date and time", "20080926\t00:26:05\tBlack\t伊藤さくら\tf5", "Black", "伊藤さくら"},
      {"15 bytes", "2008/02/09\t17:04\ttanaka\tsuzuki\tf5", "tanaka", "suzuki"},
      {"17 bytes", "2008/09/26\t0:26:05\tyamada\tsato\tf5", "yamada", "sato"},
      {"13 bytes and a Japanese black name", "2008/1/27\t1:23\tさくら\ttanaka\tf5", "さくら", "tanaka"},
      {"empty black name", "20080926\t00:26:05\t\tsato\tf5", "Black", "sato"},
      {"empty white name", "20080926\t00:26:05\tyamada\t\tf5", "yamada", "White"},
      {"no names at all", "2008\t", "Black", "White"},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.name);
    push("PushButton8");
    readLines({c.line});
    setRow(0);
    EXPECT_EQ(blackName(), c.black);
    EXPECT_EQ(whiteName(), c.white);
    EXPECT_EQ(messageLine(), c.black + "の先番です");
    EXPECT_EQ(window().p_Mode, 0);
  }
}

TEST_F(GameSetupTest, TheChosenRowIsTheRecordSetUp) {
  readLines({"2008\t1\tA\tB\tf5d6c3", "2009\t2\tC\tD\te6f4"});
  inputField().SetText("d3c5");
  setRow(1);
  // The typed text is ignored while a row is chosen.
  EXPECT_EQ(blackName(), "C");
  EXPECT_EQ(window().p_Mode, 0);
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 2);
  EXPECT_EQ(window().p_KifuPositions.KifuData(1), KifuHenkan("e6"));
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_EQ(board(), kStartPosition);
  EXPECT_TRUE(markedCells().empty());
}

TEST_F(GameSetupTest, AChosenRecordWithoutMovesIsReplayOfPositionZero) {
  readLines({"2008\t1:00\tA\tB"});
  setRow(0);
  EXPECT_EQ(window().p_Mode, 0);
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 0);
  EXPECT_EQ(window().p_Position, 0);
}

struct TypedCase {
  const char* name;
  std::string text;
  Integer mode;
  Integer lastPosition;  // -1: no positions at all
};

TEST_F(GameSetupTest, TypedTextIsReplayedWhenItBeginsWithAFirstMove) {
  const TypedCase cases[] = {
      {"e6", "e6f4", 0, 2},
      {"E6 in capitals", "E6F4", 0, 2},
      {"mixed case", "F5d6", 0, 2},
      {"c4", "c4", 0, 1},
      {"d3 and text after the moves", "d3c5 good game", 0, 7},
      {"another move first", "a1b2", 1, -1},
      {"a blank first", " f5d6", 1, -1},
      {"one character", "f", 1, -1},
      {"Japanese text", "棋譜", 1, -1},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    setTyped(c.text);
    EXPECT_EQ(window().p_Mode, c.mode);
    EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), c.lastPosition);
    EXPECT_EQ(blackName(), "Black");
    EXPECT_EQ(whiteName(), "White");
    EXPECT_EQ(window().p_Position, 0);
    EXPECT_EQ(board(), kStartPosition);
  }
}

TEST_F(GameSetupTest, WithNeitherARowNorTextAnEmptyManualRecordStarts) {
  setTyped("f5d6");
  ASSERT_EQ(window().p_Mode, 0);
  setTyped("");
  EXPECT_EQ(window().p_Mode, 1);
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 0);
  EXPECT_EQ(window().p_Position, 0);
  EXPECT_EQ(board(), kStartPosition);
}

TEST_F(GameSetupTest, TextThatIsNoRecordLeavesNoPositionsUntilTheFirstMove) {
  setTyped("hello");
  ASSERT_EQ(window().p_KifuPositions.KifuDataUbound(), -1);
  play("f5");
  EXPECT_EQ(window().p_SyudouData, "f5");
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 1);
  EXPECT_EQ(window().p_Position, 1);
}

TEST_F(GameSetupTest, DoubleClickIsAPressOfTheSetButton) {
  readLines({"2008\t1\tA\tB\tf5d6"});
  list().SetListIndex(0);
  list().DoubleClick();
  EXPECT_EQ(blackName(), "A");
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 2);

  list().SetListIndex(-1);
  inputField().SetText("e6");
  list().DoubleClick();
  EXPECT_EQ(blackName(), "Black");
  EXPECT_EQ(window().p_Mode, 0);
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 1);
}

TEST_F(GameSetupTest, ManualEntryRecordsEveryMoveAndShowsTheLast) {
  play("f5");
  play("d6");
  play("c3");
  EXPECT_EQ(window().p_SyudouData, "f5d6c3");
  EXPECT_EQ(window().p_Position, 3);
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 3);
  EXPECT_EQ(board(), position(3));
  EXPECT_EQ(markedCells(), (std::vector<Integer>{KifuHenkan("c3")}));
}

TEST_F(GameSetupTest, AClickInReplayModePlaysButIsNotRecorded) {
  setTyped("f5d6");
  push("PushButton4");  // position 1: black may play c3 on it
  play("c3");
  EXPECT_EQ(cell(KifuHenkan("c3")).PieceCheck, 2);
  EXPECT_EQ(markedCells(), (std::vector<Integer>{KifuHenkan("c3")}));
  EXPECT_EQ(window().p_SyudouData, "");
  EXPECT_EQ(window().p_Position, 1);
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 2);
}

// A click on an earlier position of the manual record used to append its move after the
// last move, where it was never played; now the board refuses it until the last position is
// on show again.
TEST_F(GameSetupTest, AnEarlierPositionOfTheManualRecordRefusesClicks) {
  play("f5");
  play("d6");
  play("c3");
  push("PushButton2");
  ASSERT_EQ(window().p_Position, 2);
  const Snapshot before = snapshot();
  fake::ClearRecords();
  clickOnly("f4");  // legal for white on the position shown
  ASSERT_TRUE(waitForTurnCycle());
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(fake::PlayedSounds().empty());

  push("PushButton4");
  play("f4");
  EXPECT_EQ(window().p_SyudouData, "f5d6c3f4");
  EXPECT_EQ(window().p_Position, 4);
}

TEST_F(GameSetupTest, TheBoardStaysClosedWhenATurnTimerFiresAfterTheStepBack) {
  play("f5");
  play("d6");
  clickOnly("c3");
  // Back before the next turn has begun: the turn timer that follows must not open the board.
  push("PushButton2");
  ASSERT_TRUE(waitForTurnCycle());
  const Snapshot before = snapshot();
  clickOnly("f4");
  ASSERT_TRUE(waitForTurnCycle());
  EXPECT_EQ(snapshot(), before);

  push("PushButton5");
  play("f4");
  EXPECT_EQ(window().p_SyudouData, "f5d6c3f4");
}

TEST_F(GameSetupTest, ANewSetUpOpensAClosedBoard) {
  play("f5");
  push("PushButton1");
  push("PushButton6");
  play("f5");
  EXPECT_EQ(window().p_SyudouData, "f5");
  EXPECT_EQ(window().p_Position, 1);
}

}  // namespace
