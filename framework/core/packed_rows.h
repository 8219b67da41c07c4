#pragma once
// Rows of text cells stored packed: each row is its cells' 32-bit lengths followed by their
// bytes, in large chunks, so that a million rows cost little more than their own text and
// growing never copies what is stored. A cell may instead borrow its text from a block the
// rows hold (a file's text), costing a pointer rather than a copy. Rows are appended or all
// removed, never changed.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/shared_text.h"

class PackedRows {
 public:
  // A cell to store: its text is copied, or, when borrowed, kept by reference, which is only
  // done where the text lies inside a block held (see hold); elsewhere it is copied.
  struct CellText {
    CellText(std::string_view t) : text(t) {}  // NOLINT: any text is a cell
    CellText(const std::string& t) : text(t) {}  // NOLINT
    CellText(const char* t) : text(t) {}  // NOLINT
    CellText(std::string_view t, bool borrow) : text(t), borrowed(borrow) {}
    std::string_view text;
    bool borrowed = false;
  };

  explicit PackedRows(int columns);

  int columns() const { return columns_; }
  std::size_t size() const { return rows_.size(); }

  // Lets cells borrow text inside bytes, which owner keeps alive; the rows keep owner until
  // clear(). Holding an owner already held does nothing.
  void hold(const TextOwner& owner, std::string_view bytes);

  // Appends a row; cells beyond those given are empty, those beyond the columns are dropped.
  void addRow(std::initializer_list<CellText> cells) { addRow(cells.begin(), cells.size()); }
  void addRow(const CellText* cells, std::size_t count);
  // "" outside the rows and columns.
  std::string_view cell(std::size_t row, int column) const;
  void clear();
  std::size_t bytesHeld() const;

 private:
  // Its bytes are left uninitialised until rows are packed into them: the pages of a large
  // chunk are only faulted in as they fill.
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t size = 0;
  };
  struct Place {
    std::uint32_t chunk;
    std::uint32_t offset;
  };
  struct Held {
    TextOwner owner;
    std::string_view bytes;
  };
  // Room at the end of the last chunk for bytes more, starting a new chunk if need be.
  Place reserveTail(std::size_t bytes);
  const char* rowData(std::size_t row) const;
  // The block that text lies inside, or nullptr.
  const Held* holderOf(std::string_view text) const;
  // Whether text is stored as a reference (it lies in a held block).
  bool borrows(const CellText& cell) const { return cell.borrowed && !cell.text.empty() && holderOf(cell.text); }

  int columns_;
  std::vector<Place> rows_;
  std::vector<Chunk> chunks_;
  std::vector<Held> held_;
};
