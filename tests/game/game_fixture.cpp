/*
 * Drives a running game for the tests through the window's own controls, looked up by name. Each
 * position is built on a freshly started game, and moves are real mouse events followed by a run
 * of the event loop until the turn timers stop. Results are read back from the cells and the two
 * text canvases, so a test sees the state the program itself holds.
 */
#include "game/game_fixture.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

#include "app/app.h"
#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/core/square_names.h"
#include "game/reversi.h"
#include "game/text_canvases.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

// An unreadable name gives 0, a corner of the ring, so a mistyped square in a test clicks a cell
// that does nothing instead of failing.
Integer SquareIndex(std::string_view square) { return KifuHenkan(square); }

// The base class comes first because startGame needs its window; the records are cleared last so
// that a test does not count what starting the game caused.
void GameTest::SetUp() {
  ProgramTest::SetUp();
  startGame();
  fake::ClearRecords();
}

reversi& GameTest::game() { return *window().p_Reversi; }

MainWindow::reversiCanvas1& GameTest::cell(Integer index) {
  return ControlByNameIndex<MainWindow::reversiCanvas1>(window(), "reversiCanvas1", index);
}

Timer& GameTest::timer(std::string_view name) { return ControlByName<Timer>(window(), name); }

void GameTest::startGame() {
  game().MP_AllInitialize();
  game().p_JibunPiece = 2;
  game().p_JibunName = "Black";
  game().p_aiteName = "White";
  game().MP_Start();
}

void GameTest::setPosition(const Rows& rows, Integer colour) {
  startGame();
  // A position of the test's own is no manual record: in replay mode a click plays on the
  // position shown instead of the recorded one.
  window().p_Mode = 0;
  for (Integer row = 1; row <= 8; ++row) {
    for (Integer column = 1; column <= 8; ++column) {
      const char piece = rows[row - 1][column - 1];
      // Any character other than 'B' and 'W' empties the square, which also removes the opening
      // pieces startGame laid out.
      cell(10 * row + column).MP_PieceReverse(piece == 'B' ? 2 : piece == 'W' ? 1 : 0);
    }
  }
  for (Integer i = 0; i < 100; ++i) cell(i).PlayPieceColor = colour;
}

std::array<std::string, 8> GameTest::board() {
  std::array<std::string, 8> rows;
  for (Integer row = 1; row <= 8; ++row) {
    for (Integer column = 1; column <= 8; ++column) {
      // Read from PieceCheck and not from the picture, which can lag behind after a flip.
      const Integer piece = cell(10 * row + column).PieceCheck;
      rows[row - 1] += piece == 2 ? 'B' : piece == 1 ? 'W' : '.';
    }
  }
  return rows;
}

void GameTest::click(std::string_view square) {
  QTest::mouseClick(cell(SquareIndex(square)).widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(16, 16));
}

bool GameTest::waitForTurnCycle() {
  return support::RunEventLoopUntil(
      [this] { return !timer("NextTurnTimer").isRunning() && !timer("TurnSkipTimer").isRunning(); },
      2000);
}

void GameTest::play(std::string_view square) {
  click(square);
  // A failed ASSERT leaves play() but not the test that called it, which carries on with its next
  // line.
  ASSERT_TRUE(waitForTurnCycle()) << "the turn after " << square << " never began";
}

std::string GameTest::messageLine() {
  return ControlByName<MassageCanvas>(window(), "MassageCanvas1").p_Text;
}

std::string GameTest::panelText() { return ControlByName<InfoCanvas>(window(), "InfoCanvas1").p_Text; }
