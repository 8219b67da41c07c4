#pragma once
// The positions of a game record: for a move string of n pairs, positions 0..n, where
// position 0 is the start position and position k the one after pair k. For each position
// it keeps the cell index of its move, the whole board, and (for 0..n-1) the colour that
// plays the next pair.
//
// A record has at most 60 legal moves, since each fills an empty square, and every illegal
// pair's position is the same all-0 board. So the boards are kept once each in a small table
// and every position holds a one-byte index into it: a string of millions of pairs costs
// three bytes per position.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/types.h"
#include "records/core/reversi_cpu.h"

class KifuPositions {
 public:
  using Board = std::array<std::int8_t, 100>;

  // Upper bounds, -1 when empty. After SetKifu with n pairs: n, n and n - 1.
  Integer KifuDataUbound() const { return static_cast<Integer>(kifuData_.size()) - 1; }
  Integer BanmenUbound() const { return static_cast<Integer>(boardOf_.size()) - 1; }
  Integer PlayerColorUbound() const { return static_cast<Integer>(playerColor_.size()) - 1; }

  // The cell index of move k (0..98, 0 or a ring square for a pair that names no playable
  // square); -1 for position 0. Throws std::out_of_range outside 0..KifuDataUbound().
  Integer KifuData(Integer k) const {
    CheckIndex(k, KifuDataUbound(), "KifuData: position out of range");
    return kifuData_[static_cast<std::size_t>(k)];
  }
  // The colour on cell column (0..99) at position row: 0, 1 white, 2 black, -1 on the ring;
  // 0 on every cell, ring included, for the position of an illegal pair. Throws
  // std::out_of_range outside the bounds.
  Integer Banmen(Integer row, Integer column) const {
    CheckIndex(column, 99, "Banmen: column out of range");
    return BanmenRow(row)[static_cast<std::size_t>(column)];
  }
  // The whole board of position row, read as Banmen is. Valid until the next SetKifu or
  // Clear. Throws std::out_of_range outside 0..BanmenUbound().
  const Board& BanmenRow(Integer row) const {
    CheckIndex(row, BanmenUbound(), "Banmen: row out of range");
    return boards_[boardOf_[static_cast<std::size_t>(row)]];
  }
  // The colour that plays pair k + 1: 2 black or 1 white, passes taken into account.
  // Throws std::out_of_range outside 0..PlayerColorUbound().
  Integer PlayerColor(Integer k) const {
    CheckIndex(k, PlayerColorUbound(), "PlayerColor: position out of range");
    return playerColor_[static_cast<std::size_t>(k)];
  }

  // Empties all three arrays (every upper bound -1).
  void Clear();

  // Rebuilds the positions of moves from the start position, resetting engine first and
  // leaving it on the board after the last legal pair. moves is cut into two-byte pairs from
  // its first byte, an odd last byte being a pair of its own; every pair is processed. An
  // illegal pair keeps the board where it was for the next pair, gets an all-0 position, and
  // still hands the turn over; a move after which the other side has no legal square keeps
  // the turn with the mover.
  void SetKifu(std::string_view moves, ReversiCPU& engine);

  // Bytes of heap memory the positions hold, capacity included.
  std::size_t BytesHeld() const;

 private:
  // Reads are inline, since replay reads whole positions cell by cell; only the throw is not.
  static void CheckIndex(Integer index, Integer ubound, const char* what) {
    if (index < 0 || index > ubound) ThrowOutOfRange(what);
  }
  [[noreturn]] static void ThrowOutOfRange(const char* what);

  // Index 0 of boards_ is the all-0 board of an illegal pair.
  static constexpr std::uint8_t kIllegalBoard = 0;

  void AppendPosition(Integer cell, std::uint8_t board);
  std::uint8_t AddBoard(const ReversiCPU& engine);

  std::vector<std::int8_t> kifuData_;
  std::vector<std::int8_t> playerColor_;
  std::vector<std::uint8_t> boardOf_;
  std::vector<Board> boards_;
};
