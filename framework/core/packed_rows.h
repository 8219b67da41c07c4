#pragma once
// Rows of text cells stored packed: each row is its cells' 32-bit lengths followed by their
// bytes, in large chunks, so that a million rows cost little more than their own text and
// growing never copies what is stored. Rows are appended or all removed; any cell can be
// rewritten (a row other than the one packed last is first copied to the end).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/large_buffer.h"

class PackedRows {
 public:
  explicit PackedRows(int columns);

  int columns() const { return columns_; }
  // Changes the number of columns and removes every row.
  void setColumns(int columns);
  std::size_t size() const { return rows_.size(); }

  // Appends a row; cells beyond those given are empty, those beyond the columns are dropped.
  void addRow(std::initializer_list<std::string_view> cells);
  // "" outside the rows and columns.
  std::string_view cell(std::size_t row, int column) const;
  // Ignored outside the rows and columns.
  void setCell(std::size_t row, int column, std::string_view text);
  void clear();
  std::size_t bytesHeld() const;

 private:
  struct Chunk {
    LargeBuffer bytes;
    std::size_t size = 0;
  };
  struct Place {
    std::uint32_t chunk;
    std::uint32_t offset;
  };
  // Room at the end of the last chunk for bytes more, starting a new chunk if need be.
  Place reserveTail(std::size_t bytes);
  const char* rowData(std::size_t row) const;
  std::size_t rowBytes(const char* row) const;

  int columns_;
  std::vector<Place> rows_;
  std::vector<Chunk> chunks_;
  // Makes room for bytes more in chunk, moving it to a larger buffer if need be.
  void growChunk(Chunk& chunk, std::size_t bytes);
  void appendTo(Chunk& chunk, const void* bytes, std::size_t count);
  // The row packed last in the last chunk: only it can change its length in place.
  std::size_t tailRow_ = SIZE_MAX;
};
