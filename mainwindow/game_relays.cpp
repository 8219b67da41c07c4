// The window's relays of the board's and the turn timers' events to the game controller,
// the "Sound" box, the hidden start button, and the sound effects.

#include <memory>
#include <string>

#include "app/app.h"
#include "framework/application.h"
#include "framework/checkbox.h"
#include "framework/graphics.h"
#include "framework/resources.h"
#include "framework/runtime.h"
#include "game/board_font.h"
#include "game/reversi.h"
#include "game/text_canvases.h"
#include "mainwindow/main_window.h"

namespace {

// A turn timer's firing opens the click gate that the end of the move closed, before the
// controller starts the next step.
void OpenClickGate() {
  MainWindow& window = MainWindow::Instance();
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) window.BoardCell(i).WaitCheck = false;
}

// A sound found once is kept for the life of the process; a missing one stays null in the
// cache and is looked for again at the next call.
std::shared_ptr<Sound> CachedSound(std::shared_ptr<Sound>& cache, Integer resourceId) {
  if (!cache) cache = AppResourceFork().GetSound(resourceId);
  return cache;
}

std::shared_ptr<Sound> GameStartSE() {
  static std::shared_ptr<Sound> _snd;
  return CachedSound(_snd, 174);
}

std::shared_ptr<Sound> ReverseSE2() {
  static std::shared_ptr<Sound> _snd;
  return CachedSound(_snd, 170);
}

std::shared_ptr<Sound> PassSE() {
  static std::shared_ptr<Sound> _snd;
  return CachedSound(_snd, 172);
}

std::shared_ptr<Sound> endsound() {
  static std::shared_ptr<Sound> _snd;
  return CachedSound(_snd, 168);
}

}  // namespace

void MainWindow::BackgroundCanvas_Paint(Graphics&) {
  // The controller draws through the canvas's own surface, not through the paint's.
  p_Reversi->MP_BackSet();
}

void MainWindow::reversiCanvas1_TurnEnd(reversiCanvas1& sender) {
  p_Reversi->MP_TurnEnd();
  const bool moverFlag = sender.SenkouCheck;
  for (Integer i = 0; i < kCellCount; ++i) BoardCell(i).SenkouCheck = !moverFlag;
}

void MainWindow::reversiCanvas1_ReverseSound(reversiCanvas1&) { MP_Sound(3); }

void MainWindow::TurnSkipTimer_Action() {
  OpenClickGate();
  MainWindow::Instance().p_Reversi->MP_TurnEnd();
}

void MainWindow::NextTurnTimer_Action() {
  MainWindow& window = MainWindow::Instance();
  OpenClickGate();
  // In manual entry the game's own board is the record's last position. While replay shows
  // an earlier one, the next turn is judged on the last position all the same: a pass or the
  // end of the game decided on the position on show would not be the game's. The position
  // on show is put back before anything is painted.
  const Integer last = window.p_KifuPositions.KifuDataUbound();
  const Integer shown = window.p_Position;
  const bool earlierOnShow = window.p_Mode == 1 && shown >= 0 && shown < last;
  if (earlierOnShow) window.MP_BoardSet(last);
  window.p_Reversi->MP_NextTurn();
  if (earlierOnShow) window.MP_BoardSet(shown);
}

void MainWindow::CheckBox1_Action(CheckBox& sender) {
  global::Pref->SoundCheck = sender.Value() ? 1 : 0;
}

bool MainWindow::StartButtonCanvas_MouseDown(Integer, Integer) {
  p_Reversi->MP_AllInitialize();
  const auto r = static_cast<Integer>(Rnd() * 10.0);
  p_Reversi->p_JibunPiece = r >= 5 ? 2 : 1;
  InfoCanvas& panel = ControlByName<InfoCanvas>(*this, "InfoCanvas1");
  panel.p_Text = p_Reversi->p_JibunPiece == 2 ? "あなた = 黒\r相　手 = 白" : "あなた = 白\r相　手 = 黒";
  panel.Refresh(true);
  p_Reversi->MP_Start();
  return true;
}

void MainWindow::StartButtonCanvas_Paint(Graphics& g) {
  // The surface of a canvas's paint has the canvas's size.
  g.ForeColor = RGB(100, 100, 255);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.Bold = true;
  g.TextFont = kBoardFont;
  g.TextSize = 18;
  g.ForeColor = RGB(255, 255, 255);
  g.DrawString("開始", 10, 23);
}

void MainWindow::MP_Sound(Integer kind) {
  // Sound off asks for no sound at all, so nothing is loaded while it is off.
  if (global::Pref->SoundCheck != 1) return;
  std::shared_ptr<Sound> sound;
  switch (kind) {
    case 2: sound = GameStartSE(); break;
    case 3: sound = ReverseSE2(); break;
    case 4: sound = PassSE(); break;
    case 7:
    case 8:
    case 9: sound = endsound(); break;
    default: return;
  }
  if (sound) sound->Play();
}
