// The replay bar: the step buttons through the positions of the record in hand, and the
// automatic replay that presses ">>" at the interval chosen in the popup menu.

#include "framework/core/byte_string.h"
#include "framework/popupmenu.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/reversi.h"
#include "mainwindow/main_window.h"
#include "records/manual_entry_gate.h"

namespace {

// "<<" acts only up to this position and ">>" only from 0 to it, so ">>" reaches at most
// position 61 however long the record is.
constexpr Integer kStepLimit = 60;

Timer& PlayTimerOf(MainWindow& window) { return ControlByName<Timer>(window, "PlayTimer"); }

Integer IntervalMilliseconds(MainWindow& window) {
  return (ControlByName<PopupMenu>(window, "PopupMenu1").ListIndex() + 1) * 1000;
}

// The controller names the side to move by the colour of the position on show; the last
// position, and a window without positions, has none to copy.
void CopyColourToMove(MainWindow& window) {
  const KifuPositions& positions = window.p_KifuPositions;
  if (window.p_Position >= 0 && window.p_Position <= positions.PlayerColorUbound()) {
    window.p_Reversi->p_PlayerColor = positions.PlayerColor(window.p_Position);
  }
}

}  // namespace

void MainWindow::PushButton1_Action() {
  p_Position = 0;
  MP_BoardSet(0);
  CopyColourToMove(*this);
  p_Reversi->MP_TurnMassage();
  MatchClickGateToShownPosition(*this);
}

void MainWindow::PushButton2_Action() {
  if (p_Position <= 0 || p_Position > kStepLimit) return;
  p_Position = p_Position - 1;
  MP_BoardSet(p_Position);
  CopyColourToMove(*this);
  p_Reversi->MP_TurnMassage();
  MatchClickGateToShownPosition(*this);
}

void MainWindow::PushButton3_Action() {
  PushButton& button = ControlByName<PushButton>(*this, "PushButton3");
  Timer& timer = PlayTimerOf(*this);
  if (p_PlayCheck) {
    p_PlayCheck = false;
    timer.SetMode(0);
    button.SetCaption(">");
  } else {
    p_PlayCheck = true;
    timer.SetPeriod(IntervalMilliseconds(*this));
    timer.SetMode(2);
    button.SetCaption("■");
  }
}

void MainWindow::PushButton4_Action() {
  const Integer last = p_KifuPositions.KifuDataUbound();
  if (p_Position >= 0 && p_Position <= kStepLimit && p_Position < last) {
    MP_Sound(3);
    p_Position = p_Position + 1;
    MP_BoardSet(p_Position);
    CopyColourToMove(*this);
    if (p_Position == last) {
      p_Reversi->MP_GameEndMassage();
    } else {
      p_Reversi->MP_TurnMassage();
    }
    MatchClickGateToShownPosition(*this);
  }
  // Automatic replay stops in the tick that reaches the end, not one tick later.
  if (p_PlayCheck && last <= p_Position) ControlByName<PushButton>(*this, "PushButton3").Push();
}

void MainWindow::PushButton5_Action() {
  p_Position = p_KifuPositions.KifuDataUbound();
  MP_BoardSet(p_Position);
  p_Reversi->MP_GameEndMassage();
  MatchClickGateToShownPosition(*this);
}

void MainWindow::PopupMenu1_Open() {
  PopupMenu& menu = ControlByName<PopupMenu>(*this, "PopupMenu1");
  menu.DeleteAllRows();
  for (Integer n = 1; n <= kStepLimit; ++n) menu.AddRow(Str(n) + "秒");
  menu.SetListIndex(0);
}

void MainWindow::PopupMenu1_Change() { PlayTimerOf(*this).SetPeriod(IntervalMilliseconds(*this)); }

void MainWindow::PlayTimer_Action() { ControlByName<PushButton>(*this, "PushButton4").Push(); }
