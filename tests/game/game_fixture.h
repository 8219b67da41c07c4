#pragma once
// A running program with a game on its board, and the few moves a test makes on it: set a
// position from eight rows of 'B', 'W' and '.', click a square through the framework's mouse
// events, let the turn timers run, and read back the board and the two texts.

#include <array>
#include <string>
#include <string_view>

#include "framework/core/types.h"
#include "mainwindow/main_window.h"
#include "support/program_fixture.h"

class reversi;
class Timer;

using Rows = std::array<std::string_view, 8>;

class GameTest : public ProgramTest {
 protected:
  void SetUp() override;

  reversi& game();
  MainWindow::reversiCanvas1& cell(Integer index);
  Timer& timer(std::string_view name);

  // Starts a new game as its callers do: reset, the sides "Black" and "White", start. The
  // window's manual record is not touched, so a test clicks moves in manual entry mode in one
  // game only (the one the program opened with, or one right after it).
  void startGame();
  // A new game, then the position of rows (row 1 first, column a first) with colour to move,
  // shown as replay would show it. The turn timers are stopped; nothing else of the turn
  // cycle has run on the position.
  void setPosition(const Rows& rows, Integer colour);
  // The pieces on the 64 squares as eight rows.
  std::array<std::string, 8> board();

  // A mouse click on the square named, through the cell's widget.
  void click(std::string_view square);
  // Runs the event loop until neither turn timer is pending; false after two seconds.
  bool waitForTurnCycle();
  // A click, then the turn cycle up to the next turn (or the end of the game).
  void play(std::string_view square);

  std::string messageLine();
  std::string panelText();
};

// The cell index of a square name such as "d3" or "D3".
Integer SquareIndex(std::string_view square);
