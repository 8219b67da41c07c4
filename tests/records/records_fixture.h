#pragma once
// The running program as a record reader sees it: the record list, the input field, the
// buttons, the board cells as eight rows of 'B', 'W', '.', the message line, and clicks on
// the board through the framework's mouse events.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/types.h"
#include "mainwindow/main_window.h"
#include "support/program_fixture.h"

class Listbox;
class EditField;
class PushButton;
class Timer;

using BoardRows = std::array<std::string, 8>;

inline const BoardRows kStartPosition = {"........", "........", "........", "...WB...",
                                         "...BW...", "........", "........", "........"};

// A game written in capitals whose white side moves twice running (black passes) and which
// fills the board 32-32.
inline constexpr std::string_view kCapitalRecord =
    "D3C5F6F5F4C3C4D2E2B4D1F3B5E3F2F1A4D6E6E7F7B6E8C6B3A5D7A3E1A6G1A2C2C7B8D8C8G8G6H6G5H5"
    "G4H4H3G7H8F8H7A8A7B7A1B2G3G2H2H1C1B1";

class RecordsTest : public ProgramTest {
 protected:
  Listbox& list();
  EditField& inputField();
  PushButton& button(std::string_view name);
  Timer& timer(std::string_view name);
  MainWindow::reversiCanvas1& cell(Integer index);
  void push(std::string_view buttonName);

  // The pieces on the 64 squares of the cells, and of stored position k.
  BoardRows board();
  BoardRows position(Integer k);
  // The cells marked as the last move (ClickCheck), in index order.
  std::vector<Integer> markedCells();
  std::string messageLine();
  std::string blackName();
  std::string whiteName();

  // Reads the lines into the store and rebuilds the list, as a file read does.
  void readLines(const std::vector<std::string>& lines);
  // Moves typed into the input field, then "棋譜セット".
  void setTyped(std::string_view text);
  // Row r of the list selected, then "棋譜セット".
  void setRow(Integer row);

  // A click on the square named, then the turn cycle until the next turn can begin.
  void play(std::string_view square);
  bool waitForTurnCycle();
};

// A file of the test data folder.
std::string TestDataPath(std::string_view name);
// Writes bytes as the whole of the file at path; a failure to write fails the test.
void WriteFile(const std::string& path, const std::string& bytes);
