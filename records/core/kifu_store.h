#pragma once
// The record store: a two-dimensional String array with the columns 0..4 fixed and rows that
// only grow (or are all removed). A million records must fit in little more than their own
// bytes, so the rows live packed rather than as 5 strings each, and the moves of records read
// from a file stay in the file's text rather than being copied.

#include <string>
#include <string_view>

#include "framework/core/packed_rows.h"
#include "framework/core/types.h"

class KifuStore {
 public:
  static constexpr Integer kColumns = 5;

  // The upper bound of the rows, -1 when there is none.
  Integer Ubound() const { return static_cast<Integer>(rows_.size()) - 1; }
  // Appends a row holding a record: column 0 is datePart, a space and timePart; columns 1 to
  // 3 the names and the moves; column 4 empty.
  void AddRecordRow(std::string_view datePart, std::string_view timePart, std::string_view black,
                    std::string_view white, std::string_view moves);
  // Records added from now on whose moves lie inside text keep them there rather than a
  // copy; owner keeps text alive, and the store holds it from the first such record on.
  void ShareText(const TextOwner& owner, std::string_view text);
  // Records added from now on copy all their fields again.
  void EndSharing();
  // The text of a cell; "" outside the rows and columns.
  std::string_view Cell(Integer row, Integer column) const;
  // Re-dimensions the store to no rows (the columns stay).
  void Clear();
  // Bytes held, for the benchmarks.
  std::size_t bytesHeld() const { return rows_.bytesHeld(); }

 private:
  PackedRows rows_{kColumns};
  std::string dateTime_;  // reused for column 0 of each record added
  TextOwner sharedOwner_;
  std::string_view sharedText_;
  bool sharedHeld_ = false;
};
