#pragma once
// One square of the board: holds its piece, knows its neighbours in the eight directions,
// decides whether a click is a legal move for the colour to move, places the piece and
// flips the enclosed pieces, and tells the window through its events.
//
// A "run" in direction d is the line of opposing pieces that starts next to the cell and is
// closed by a piece of the colour to move; DirectionCheck(d) counts its pieces.

#include <array>
#include <memory>

#include "framework/canvas.h"

class Picture;

class reversiCanvas : public Canvas {
 public:
  // Fields in declared order: they are the class's properties 38..52 in this order.
  Integer startPieceCheck = 0;
  Integer PieceCheck = 0;
  Integer Position = 0;
  std::array<reversiCanvas*, 8> CheckReversiCanvas{};
  bool BoardEndCheck = false;
  bool ActionCheck = false;
  bool SenkouCheck = false;
  bool UseCheck = false;
  std::array<Integer, 8> DirectionCheck{};
  bool WaitCheck = false;
  Integer PlayPieceColor = 0;
  bool MouseDownCheck = false;
  bool ClickCheck = false;
  bool ReversePossibleCheck = false;
  std::shared_ptr<Picture> PiecePic;

  std::string_view className() const override { return "reversiCanvas"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  void Paint(Graphics& g) override;
  bool MouseDown(Integer x, Integer y) override;

  void MP_Reverse();
  bool MP_DirectionCheck();
  void MP_PieceReverse(Integer color);
  void MP_TurnInitialize();
  void MP_AllInitialize();
  void MP_Action();
};
