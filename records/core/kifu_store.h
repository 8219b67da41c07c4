#pragma once
// The record store: a two-dimensional String array with the columns 0..4 fixed and rows that
// only grow (or are all removed). A million records must fit in little more than their own
// bytes, so the rows live packed in one buffer rather than as 5 strings each.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/types.h"

class KifuStore {
 public:
  static constexpr Integer kColumns = 5;

  // The upper bound of the rows, -1 when there is none.
  Integer Ubound() const { return static_cast<Integer>(rows_.size()) - 1; }
  // Appends a row whose 5 cells are empty.
  void AddRow();
  // The text of a cell; "" outside the rows and columns.
  std::string_view Cell(Integer row, Integer column) const;
  // Sets a cell; ignored outside the rows and columns.
  void SetCell(Integer row, Integer column, std::string_view text);
  // Re-dimensions the store to no rows (the columns stay).
  void Clear();
  // Bytes held, for the benchmarks.
  std::size_t bytesHeld() const;

 private:
  // Each row is its five cells packed into buffer_: five 32-bit lengths, then the bytes.
  // A write to a row other than the last copies it to the end (rare: rows are filled in
  // order as they are read).
  std::vector<std::uint64_t> rows_;
  std::string buffer_;
  static constexpr std::uint64_t kNoTail = ~std::uint64_t{0};
  std::uint64_t tail_ = kNoTail;  // where the row packed last in the buffer starts
  std::size_t cellOffset(Integer row, Integer column, std::uint32_t& length) const;
  std::size_t rowLength(std::size_t at) const;
};
