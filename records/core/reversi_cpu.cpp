#include "records/core/reversi_cpu.h"

namespace {

constexpr Integer kCellCount = 100;

// A walk goes from pos one step at a time and may go no further than its last square: a
// fixed cell for the walks that run off the top or the bottom, pos + 9 or pos - 8 for the
// walks along the row. The ring stops every walk from a playable square well before that;
// the bounds only matter for squares the rules never ask about, and clamped to the array
// they keep every walk from any pos in 0..99 inside it.
struct Direction {
  Integer step;
  bool lastIsRelative;  // last square = pos + last when true, = last when false
  Integer last;
};

constexpr std::array<Direction, 8> kDirections{{
    {-10, false, 0},   // 0 north
    {-9, false, 0},    // 1 north-east
    {+1, true, +9},    // 2 east
    {+11, false, 99},  // 3 south-east
    {+10, false, 99},  // 4 south
    {+9, false, 99},   // 5 south-west
    {-1, true, -8},    // 6 west
    {-11, false, 0},   // 7 north-west
}};

constexpr bool InsideBoardArray(Integer square) { return square >= 0 && square < kCellCount; }

constexpr Integer LastSquare(const Direction& direction, Integer pos) {
  const Integer last = direction.lastIsRelative ? pos + direction.last : direction.last;
  if (last < 0) return 0;
  if (last > kCellCount - 1) return kCellCount - 1;
  return last;
}

constexpr bool WithinWalk(const Direction& direction, Integer square, Integer last) {
  return direction.step < 0 ? square >= last : square <= last;
}

constexpr Integer OtherColor(Integer color) { return color == 1 ? 2 : 1; }

// The number of the other colour's pieces between pos and the nearest piece of color in
// the direction; 0 when the run ends on an empty square or the ring instead, so the direction
// encloses nothing.
Integer EnclosedCount(const std::array<Integer, 100>& ban, Integer pos, Integer color,
                      const Direction& direction) {
  const Integer last = LastSquare(direction, pos);
  Integer count = 0;
  for (Integer square = pos + direction.step; WithinWalk(direction, square, last);
       square += direction.step) {
    const Integer v = ban[square];
    if (v == color) return count;
    if (v == -1 || v == 0) return 0;
    ++count;
  }
  return 0;
}

// Turns the run of opp from pos in the direction, already known to be closed by color.
void TurnRun(std::array<Integer, 100>& ban, Integer pos, Integer color, Integer opp,
             const Direction& direction) {
  const Integer last = LastSquare(direction, pos);
  for (Integer square = pos + direction.step;
       WithinWalk(direction, square, last) && ban[square] == opp; square += direction.step) {
    ban[square] = color;
  }
}

}  // namespace

void ReversiCPU::MP_AllInitialize() {
  p_Ban.fill(0);
  for (Integer i = 0; i <= 9; ++i) p_Ban[i] = -1;
  for (Integer i = 10; i <= 80; i += 10) p_Ban[i] = -1;
  for (Integer i = 19; i <= 89; i += 10) p_Ban[i] = -1;
  for (Integer i = 90; i <= 99; ++i) p_Ban[i] = -1;
  p_Ban[44] = 1;
  p_Ban[45] = 2;
  p_Ban[54] = 2;
  p_Ban[55] = 1;
}

Integer ReversiCPU::MP_Action(Integer pos, Integer color) {
  if (!InsideBoardArray(pos) || p_Ban[pos] != 0) return -1;
  if (!MP_Reverse(pos, color)) return -1;
  const Integer opp = OtherColor(color);
  for (Integer i = 0; i < kCellCount; ++i) {
    if (p_Ban[i] == 0 && MP_DirectionCheck(i, opp)) return 0;
  }
  return 1;
}

bool ReversiCPU::MP_DirectionCheck(Integer pos, Integer color) const {
  if (!InsideBoardArray(pos)) return false;
  for (const Direction& direction : kDirections) {
    if (EnclosedCount(p_Ban, pos, color, direction) > 0) return true;
  }
  return false;
}

bool ReversiCPU::MP_Reverse(Integer pos, Integer color) {
  if (!InsideBoardArray(pos)) return false;
  const Integer opp = OtherColor(color);
  bool flipped = false;
  for (const Direction& direction : kDirections) {
    if (EnclosedCount(p_Ban, pos, color, direction) == 0) continue;
    p_Ban[pos] = color;
    TurnRun(p_Ban, pos, color, opp, direction);
    flipped = true;
  }
  return flipped;
}
