// Starting a game: the names, the mode and the positions to replay come from the chosen
// record, from moves typed into the input field, or (with neither) from an empty manual
// record that every move clicked on the board extends.

#include <string>

#include "framework/core/byte_string.h"
#include "framework/editfield.h"
#include "framework/listbox.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "game/reversi.h"
#include "mainwindow/main_window.h"
#include "records/manual_entry_gate.h"

namespace {

// Typed text is taken as moves when it begins with one of black's four legal first moves.
// The notation is written in either case ("F5D6..." as often as "f5d6..."), so the test
// folds case; the moves themselves are folded later, pair by pair.
bool BeginsWithFirstMove(std::string_view text) {
  const std::string first = Lowercase(Left(text, 2));
  return first == "f5" || first == "e6" || first == "c4" || first == "d3";
}

}  // namespace

void MainWindow::MP_KifuSetStart() {
  p_Reversi->MP_AllInitialize();

  Listbox& list = ControlByName<Listbox>(*this, "ListBox1");
  const bool recordChosen = list.SelCount() == 1;
  const Integer row = recordChosen ? list.ListIndex() : -1;
  std::string black = "Black";
  std::string white = "White";
  if (recordChosen) {
    // The names come from the record's own fields, not cut out of the list text at a fixed
    // byte, which would miss them whenever the date and time are not 16 bytes together
    // (and could cut a Japanese name inside a character). List row r shows store row r.
    if (const std::string_view name = p_Kifu.Cell(row, 1); !name.empty()) black = name;
    if (const std::string_view name = p_Kifu.Cell(row, 2); !name.empty()) white = name;
    p_Mode = 0;
  } else {
    p_Mode = 1;
  }

  p_Reversi->p_JibunPiece = 2;
  p_Reversi->p_JibunName = black;
  p_Reversi->p_aiteName = white;
  p_Reversi->MP_Start();

  p_SyudouData.clear();
  p_KifuPositions.Clear();
  p_Position = 0;

  if (recordChosen) {
    MP_SetKifu(list.Cell(row, 1));
    MP_BoardSet(0);
  } else if (const std::string typed = ControlByName<EditField>(*this, "EditField1").Text();
             !typed.empty()) {
    // Any other text leaves manual entry mode with no positions at all; the first move
    // clicked makes positions 0 and 1.
    if (BeginsWithFirstMove(typed)) {
      MP_SetKifu(typed);
      MP_BoardSet(0);
      p_Mode = 0;
    }
  } else {
    MP_SyudouTurn(-1);
  }
  MatchClickGateToShownPosition(*this);
}

void MainWindow::MP_SyudouTurn(Integer n) {
  if (p_Mode != 1 || n != -1) return;
  MP_SetKifu("");
  p_Position = 0;
  MP_BoardSet(0);
}

void MainWindow::PushButton6_Action() { MP_KifuSetStart(); }

void MainWindow::ListBox1_DoubleClick() { ControlByName<PushButton>(*this, "PushButton6").Push(); }

void MainWindow::reversiCanvas1_Action(reversiCanvas1& sender) {
  const Integer i = sender.Index;
  for (Integer c = 0; c < kCellCount; ++c) BoardCell(c).ClickCheck = false;
  p_Reversi->p_ActionCheck = true;
  if (p_Mode != 1) return;
  // The move goes after the last recorded one; the board only lets a click through while
  // the last position is on show, so that is the position it was played on.
  p_SyudouData += p_Reversi->MP_KifuNoHenkan(i);
  MP_SetKifu(p_SyudouData);
  p_Position = p_KifuPositions.KifuDataUbound();
  MP_BoardSet(p_Position);
}
