#include "game/reversi_canvas.h"

#include <string_view>

#include "app/app.h"
#include "framework/core/class_tables.h"
#include "framework/graphics.h"
#include "game/board_font.h"
#include "game/pictures.h"

namespace {

// The label of a border cell: the column letters along the top row, the row digits down the
// left column; every other cell has none.
std::string_view BorderLabel(Integer index) {
  static constexpr std::string_view kColumns[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  static constexpr std::string_view kRows[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  if (index >= 1 && index <= 8) return kColumns[index - 1];
  if (index >= 10 && index <= 80 && index % 10 == 0) return kRows[index / 10 - 1];
  return {};
}

// The settings decide whether a piece that is not being clicked gets its picture.
bool AnimeIsOn() {
  if (!global::Pref) throw NilObjectException("global.Pref");
  return global::Pref->Anime != 0;
}

}  // namespace

const PropertyTable& reversiCanvas::properties() const { return ReversiCanvasProperties(); }

void reversiCanvas::assignProperty(std::size_t id, const PropertyValue& value) {
  const std::size_t first = ReversiCanvasProperties().firstOwnId();
  if (id < first) return Canvas::assignProperty(id, value);
  // The own properties follow the fields in declared order; the two arrays and the picture
  // are never in a list and have no setter.
  switch (id - first) {
    case 0: startPieceCheck = PropertyInteger(value); break;
    case 1: PieceCheck = PropertyInteger(value); break;
    case 2: Position = PropertyInteger(value); break;
    case 4: BoardEndCheck = PropertyBoolean(value); break;
    case 5: ActionCheck = PropertyBoolean(value); break;
    case 6: SenkouCheck = PropertyBoolean(value); break;
    case 7: UseCheck = PropertyBoolean(value); break;
    case 9: WaitCheck = PropertyBoolean(value); break;
    case 10: PlayPieceColor = PropertyInteger(value); break;
    case 11: MouseDownCheck = PropertyBoolean(value); break;
    case 12: ClickCheck = PropertyBoolean(value); break;
    case 13: ReversePossibleCheck = PropertyBoolean(value); break;
    default: break;
  }
}

void reversiCanvas::Paint(Graphics& g) {
  g.Bold = true;
  g.TextFont = kBoardFont;
  g.TextSize = 14;
  g.ForeColor = RGB(150, 150, 255);
  if (ClickCheck && UseCheck) {
    g.ForeColor = RGB(255, 0, 0);
    g.FillOval(13, 11, 6, 6);
  }
  raisePaintEvent("Paint", g);
  g.DrawString(BorderLabel(Index), 10, 20);
}

bool reversiCanvas::MouseDown(Integer, Integer) {
  if (MouseDownCheck) return true;
  MouseDownCheck = true;
  MP_Action();
  return true;
}

void reversiCanvas::MP_Action() {
  if (!WaitCheck && UseCheck && PieceCheck == 0 && MP_DirectionCheck()) {
    raiseEvent("Action");
    // Read after the handler: it may have shown another position on the board.
    if (PlayPieceColor == 2) {
      MP_PieceReverse(2);
    } else if (PlayPieceColor == 1) {
      MP_PieceReverse(1);
    }
    MP_Reverse();
    ClickCheck = true;
    raiseEvent("TurnEnd");
  }
  MouseDownCheck = false;
}

bool reversiCanvas::MP_DirectionCheck() {
  const Integer colour = PlayPieceColor;
  bool legal = false;
  for (int d = 0; d < 8; ++d) {
    reversiCanvas* current = CheckReversiCanvas[d];
    if (!current) continue;
    // A line holds at most seven squares beyond this one; the bound only guards the walk.
    for (int examined = 0; examined < 10; ++examined) {
      const Integer piece = current->PieceCheck;
      if (piece == 0) {
        DirectionCheck[d] = 0;
        break;
      }
      if (piece == colour) {
        if (DirectionCheck[d] > 0) {
          ReversePossibleCheck = true;
          legal = true;
        }
        break;
      }
      DirectionCheck[d] += 1;
      reversiCanvas* next = current->CheckReversiCanvas[d];
      if (!next) {
        // The run reaches the edge of the board unclosed.
        DirectionCheck[d] = 0;
        break;
      }
      current = next;
    }
  }
  return legal;
}

void reversiCanvas::MP_Reverse() {
  const Integer colour = PlayPieceColor;
  bool counted = false;
  for (int d = 0; d < 8; ++d) {
    const Integer run = DirectionCheck[d];
    if (run <= 0) continue;
    counted = true;
    reversiCanvas* current = CheckReversiCanvas[d];
    for (Integer flipped = 1; current && flipped <= run; ++flipped) {
      current->MP_PieceReverse(colour);
      if (flipped < run) current = current->CheckReversiCanvas[d];
    }
  }
  if (counted) raiseEvent("ReverseSound");
}

void reversiCanvas::MP_PieceReverse(Integer color) {
  switch (color) {
    case 0:
      SetBackdrop(nullptr);
      PieceCheck = 0;
      break;
    case 1:
      if (MouseDownCheck || AnimeIsOn()) SetBackdrop(reversi1());
      PieceCheck = 1;
      break;
    case 2:
      if (MouseDownCheck || AnimeIsOn()) SetBackdrop(reversi2());
      PieceCheck = 2;
      break;
    default:
      return;
  }
  raiseEvent("Reverse");
}

void reversiCanvas::MP_TurnInitialize() {
  WaitCheck = false;
  ActionCheck = false;
  ReversePossibleCheck = false;
  DirectionCheck.fill(0);
}

void reversiCanvas::MP_AllInitialize() {
  BoardEndCheck = false;
  MP_PieceReverse(0);
  PieceCheck = 0;
  Position = -1;
  ActionCheck = false;
  SenkouCheck = false;
  startPieceCheck = 0;
  UseCheck = false;
  WaitCheck = false;
  ClickCheck = false;
  ReversePossibleCheck = false;
  PiecePic = nullptr;
  PlayPieceColor = 0;
  CheckReversiCanvas.fill(nullptr);
  DirectionCheck.fill(0);
}
