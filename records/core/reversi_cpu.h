#pragma once
// The replay board engine: a Reversi board in one array of 100 cells (the 64 squares inside
// a border ring), with the rules of placing a piece, flipping the enclosed lines and telling
// whether the other side must pass. It chooses no moves, and it knows nothing of the board
// cells or the window; records are replayed on it. Plain value type: copy it to branch.

#include <array>

#include "framework/core/types.h"

class ReversiCPU {
 public:
  // Colour codes per cell index: 0 empty, 1 white, 2 black, -1 the border ring (rows 0 and 9,
  // columns 0 and 9). All 0 until MP_AllInitialize.
  std::array<Integer, 100> p_Ban{};

  // The start position with its ring: d4 (44) and e5 (55) white, e4 (45) and d5 (54) black.
  void MP_AllInitialize();

  // Plays color (1 or 2) on pos when the move is legal. -1: illegal (pos outside 0..99,
  // not empty, or enclosing nothing), the board unchanged. 0: played, and the other colour
  // has a legal square. 1: played, and the other colour has none and must pass; the mover's
  // own next move is not examined, so a finished game also gives 1.
  Integer MP_Action(Integer pos, Integer color);

  // Whether color on pos would enclose at least one line. The content of pos itself is not
  // looked at; pos outside 0..99 gives false. Writes nothing.
  bool MP_DirectionCheck(Integer pos, Integer color) const;

  // Places color on pos and flips every enclosed line, if there is at least one; returns
  // whether there was. When false, nothing was written.
  bool MP_Reverse(Integer pos, Integer color);
};
