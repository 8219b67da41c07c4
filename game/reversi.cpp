#include "game/reversi.h"

#include <string>

#include "framework/application.h"
#include "framework/graphics.h"
#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/core/square_names.h"
#include "game/pictures.h"
#include "game/text_canvases.h"
#include "mainwindow/main_window.h"

namespace {

// The controller keeps no reference to the window or a cell: every access fetches them
// anew, which the window's name-and-index table keeps cheap.
MainWindow& Win() { return MainWindow::Instance(); }

MainWindow::reversiCanvas1& Cell(Integer i) { return Win().BoardCell(i); }

Timer& TimerNamed(std::string_view name) { return ControlByName<Timer>(Win(), name); }

constexpr std::string_view kCR = "\r";

// The CellIndex steps of the eight directions, clockwise from north.
constexpr Integer kStep[8] = {-10, -9, 1, 11, 10, 9, -1, -11};

constexpr bool IsPlayable(Integer i) {
  return i >= 11 && i <= 88 && i % 10 >= 1 && i % 10 <= 8;
}

// The location class of a playable square, clockwise from the top-left corner: the four
// corners are 0, 2, 4, 6, the edges between them 1, 3, 5, 7, and the interior 8.
constexpr Integer LocationClass(Integer i) {
  const Integer row = i / 10;
  const Integer column = i % 10;
  const bool top = row == 1, bottom = row == 8, left = column == 1, right = column == 8;
  if (top) return left ? 0 : right ? 2 : 1;
  if (bottom) return left ? 6 : right ? 4 : 5;
  if (right) return 3;
  if (left) return 7;
  return 8;
}

// Marks one playable cell and links it to its playable neighbours.
void SetUpSquare(Integer i) {
  const Integer location = LocationClass(i);
  Cell(i).UseCheck = true;
  Cell(i).Position = location;
  Cell(i).BoardEndCheck = location != 8;
  for (int d = 0; d < 8; ++d) {
    const Integer neighbour = i + kStep[d];
    if (IsPlayable(neighbour)) Cell(i).CheckReversiCanvas[d] = &Cell(neighbour);
  }
}

}  // namespace

// --- Board set-up ---

void reversi::MP_BoardSet() {
  for (auto& picture : p_PiecePic) picture = nullptr;
  if (p_BoardNo == 0) MP_8x8set();
}

void reversi::MP_8x8set() {
  // The top row, the left and the right column, the interior row by row, the bottom row.
  SetUpSquare(11);
  for (Integer i = 12; i <= 17; ++i) SetUpSquare(i);
  SetUpSquare(18);
  for (Integer i = 21; i <= 71; i += 10) SetUpSquare(i);
  for (Integer i = 28; i <= 78; i += 10) SetUpSquare(i);
  for (Integer row = 2; row <= 7; ++row) {
    for (Integer column = 2; column <= 7; ++column) SetUpSquare(10 * row + column);
  }
  SetUpSquare(81);
  for (Integer i = 82; i <= 87; ++i) SetUpSquare(i);
  SetUpSquare(88);

  Cell(44).startPieceCheck = 1;
  Cell(45).startPieceCheck = 2;
  Cell(54).startPieceCheck = 2;
  Cell(55).startPieceCheck = 1;
  Cell(44).MP_PieceReverse(1);
  Cell(45).MP_PieceReverse(2);
  Cell(54).MP_PieceReverse(2);
  Cell(55).MP_PieceReverse(1);
}

void reversi::MP_AllInitialize() {
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) Cell(i).MP_AllInitialize();
  p_JibunPiece = 0;
  p_TurnCount = 0;
  p_BoardNo = 0;
  p_SenkouCheck = false;
  p_ActionCheck = false;
  p_PlayerColor = -1;
  // A turn step still pending belongs to the game being thrown away; left running it would
  // end a turn of the new game before any move (and hand white the first move).
  TimerNamed("NextTurnTimer").SetMode(0);
  TimerNamed("TurnSkipTimer").SetMode(0);
}

// --- Turn cycle ---

namespace {

// Which name belongs to which colour: p_JibunPiece is the colour of p_JibunName's side.
const std::string& BlackName(const reversi& game) {
  return game.p_JibunPiece == 2 ? game.p_JibunName : game.p_aiteName;
}
const std::string& WhiteName(const reversi& game) {
  return game.p_JibunPiece == 2 ? game.p_aiteName : game.p_JibunName;
}

}  // namespace

void reversi::MP_Start() {
  p_TurnSkip = 0;
  MP_GameInfo();
  ControlByName<InfoCanvas>(Win(), "InfoCanvas1").Refresh(true);
  MP_BoardSet();
  MP_Print("開始");
  p_SenkouCheck = true;
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) {
    Cell(i).SenkouCheck = true;
    Cell(i).PlayPieceColor = 2;
  }
  MP_Print(BlackName(*this) + "の先番です");
  Win().MP_Sound(2);
  MP_ReverseCheck(false);
}

void reversi::MP_TurnEnd() {
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) Cell(i).MP_TurnInitialize();
  // The board refuses clicks until a turn timer starts the next turn, so that a side never
  // moves twice in a row; the timers' handlers open the gate again.
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) Cell(i).WaitCheck = true;
  p_ActionCheck = false;
  p_TurnCount = p_TurnCount + 1;
  MP_GameInfo();
  TimerNamed("NextTurnTimer").SetMode(1);
}

void reversi::MP_NextTurn() {
  // The colour goes to the side whose turn it is even when the board is full: replay may
  // show another position afterwards, and a click there must not let the side that just
  // moved move again.
  const Integer colour = p_TurnCount % 2 == 0 ? 2 : 1;
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) Cell(i).PlayPieceColor = colour;
  if (MP_GameEndCheck()) {
    MP_GameEndMassage();
    return;
  }
  // A colour left here by a replay step describes the position replay showed, not this
  // turn: the turn message must name the side that is to move now.
  p_PlayerColor = -1;
  MP_TurnMassage();
  if (!MP_ReverseCheck(false)) {
    Beep();
    p_TurnSkip = p_TurnSkip + 1;
    MP_Print("打つ場所がありませんのでパスします");
    Win().MP_Sound(4);
    if (p_TurnSkip >= 2) {
      MP_GameEndMassage();
      return;
    }
    // Until the pass has ended the turn, the passing side's clicks are refused too: replay
    // may meanwhile show a position where it could move, and a move then would be followed
    // by the pass, ending the other side's turn unplayed.
    for (Integer i = 0; i < MainWindow::kCellCount; ++i) Cell(i).WaitCheck = true;
    TimerNamed("TurnSkipTimer").SetMode(1);
  } else {
    p_TurnSkip = 0;
  }
  Win().Refresh(true);
}

bool reversi::MP_ReverseCheck(bool all) {
  bool found = false;
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) {
    if (Cell(i).UseCheck && Cell(i).PieceCheck == 0) {
      if (Cell(i).MP_DirectionCheck()) {
        found = true;
        if (!all) break;
      }
    }
  }
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) Cell(i).MP_TurnInitialize();
  return found;
}

void reversi::MP_TurnMassage() {
  const std::string* side = nullptr;
  if (p_PlayerColor < 1) {
    side = p_TurnCount % 2 == 0 ? &BlackName(*this) : &WhiteName(*this);
  } else if (p_PlayerColor == 1) {
    side = &WhiteName(*this);
  } else if (p_PlayerColor == 2) {
    side = &BlackName(*this);
  }
  if (side) MP_Print(*side + "の番です");
  MP_GameInfo();
}

bool reversi::MP_GameEndCheck() {
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) {
    if (Cell(i).UseCheck && Cell(i).PieceCheck == 0) return false;
  }
  return true;
}

Integer reversi::MP_ColorCount(Integer color) {
  if (color != 1 && color != 2) return 0;
  Integer count = 0;
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) {
    if (Cell(i).UseCheck && Cell(i).PieceCheck == color) ++count;
  }
  return count;
}

void reversi::MP_GameEndMassage() {
  const Integer w = MP_ColorCount(1);
  const Integer b = MP_ColorCount(2);
  std::string text = "白=" + std::to_string(w) + "  " + "黒=" + std::to_string(b) + "  ";
  if (b < w) {
    text += WhiteName(*this) + "の勝ちです";
  } else if (b > w) {
    text += BlackName(*this) + "の勝ちです";
  } else {
    text += "引き分けです";
  }
  MP_Print(text);
  MP_GameInfo();
  Win().MP_Sound(7);
}

// --- Square names ---

Integer reversi::MP_KifuHenkan(std::string_view s) { return KifuHenkan(s); }

std::string reversi::MP_KifuNoHenkan(Integer i) { return KifuNoHenkan(i); }

// --- Message line and information panel ---

void reversi::MP_Print(std::string_view s) {
  MassageCanvas& line = ControlByName<MassageCanvas>(Win(), "MassageCanvas1");
  line.p_Text = std::string(s);
  line.Refresh(true);
}

void reversi::MP_GameInfo() {
  const std::string b = std::to_string(MP_ColorCount(2));
  const std::string w = std::to_string(MP_ColorCount(1));
  std::string text;
  text.append(kCR).append(kCR).append("黒 = ").append(b).append(kCR);
  text.append(BlackName(*this)).append(kCR).append(kCR);
  text.append("白 = ").append(w).append(kCR);
  text.append(WhiteName(*this)).append(kCR).append(kCR);
  InfoCanvas& panel = ControlByName<InfoCanvas>(Win(), "InfoCanvas1");
  panel.p_Text = std::move(text);
  panel.Refresh(true);
}

// --- Board background ---

void reversi::MP_BackSet() {
  std::shared_ptr<Picture> pic = NewPicture(500, 400, 32);
  if (pic) {
    Graphics& g = pic->graphics();
    g.UseOldRenderer = true;
    g.DrawPicture(reversiBack1(), 0, 0);
    // Every shadow before any square, so that each square covers most of its own shadow
    // and leaves a 2-pixel band along its right and lower edges.
    g.ForeColor = RGB(0, 0, 0);
    for (Integer i = 0; i < MainWindow::kCellCount; ++i) {
      if (Cell(i).UseCheck) g.FillRect(Cell(i).Left() + 2, Cell(i).Top() + 2, 32, 32);
    }
    for (Integer i = 0; i < MainWindow::kCellCount; ++i) {
      if (Cell(i).UseCheck) {
        g.ForeColor = RGB(0, 140, 0);
        g.FillRect(Cell(i).Left(), Cell(i).Top(), 32, 32);
      }
      if (Cell(i).ClickCheck && Cell(i).UseCheck) {
        g.ForeColor = RGB(255, 0, 0);
        g.FillOval(Cell(i).Left() + 13, Cell(i).Top() + 11, 6, 6);
      }
    }
  }
  Graphics& surface = ControlByName<Canvas>(Win(), "BackgroundCanvas").graphics();
  surface.UseOldRenderer = true;
  surface.DrawPicture(pic, 0, 0);
}
