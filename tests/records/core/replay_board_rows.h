#pragma once
// Boards of the replay engine written as eight strings of 'B', 'W', '.' (row 1 first,
// column a first), so that a failing comparison prints a diagram.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/core/types.h"

namespace replay_test {

using Rows = std::array<std::string, 8>;

inline bool IsRingCell(int cell) {
  const int row = cell / 10;
  const int column = cell % 10;
  return row == 0 || row == 9 || column == 0 || column == 9;
}

// The engine's board for rows, with -1 on the border ring.
inline std::array<Integer, 100> BoardFromRows(const std::array<std::string_view, 8>& rows) {
  std::array<Integer, 100> board{};
  for (int cell = 0; cell < 100; ++cell) {
    if (IsRingCell(cell)) {
      board[cell] = -1;
      continue;
    }
    const char c = rows[cell / 10 - 1][cell % 10 - 1];
    board[cell] = c == 'B' ? 2 : c == 'W' ? 1 : 0;
  }
  return board;
}

// The diagram of the 64 playable cells of any indexable board; a value that is no piece
// colour shows as '?'.
template <typename Cells>
Rows RowsOf(const Cells& cells) {
  Rows rows;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const auto v = cells[static_cast<std::size_t>(10 * row + column)];
      rows[row - 1] += v == 2 ? 'B' : v == 1 ? 'W' : v == 0 ? '.' : '?';
    }
  }
  return rows;
}

inline const std::array<std::string_view, 8> kStartRows = {
    "........", "........", "........", "...WB...",
    "...BW...", "........", "........", "........",
};

}  // namespace replay_test
