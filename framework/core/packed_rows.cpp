#include "framework/core/packed_rows.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Chunks grow from a size that suits a few records with the rows held, each new one as large
// as all before it up to a limit, so that a million rows take a few dozen chunks.
constexpr std::size_t kFirstChunkBytes = std::size_t{16} << 10;
constexpr std::size_t kLargestChunkBytes = std::size_t{16} << 20;

// A cell's 32-bit word: its length, with the top bit set when its bytes are borrowed; a
// borrowed cell's place in the row holds a pointer to them instead. A cell holds at most
// 2 GiB - 1 bytes.
constexpr std::uint32_t kBorrowed = std::uint32_t{1} << 31;
constexpr std::size_t kLongestCell = kBorrowed - 1;
constexpr std::size_t kWord = sizeof(std::uint32_t);

std::uint32_t wordAt(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

std::size_t lengthOf(std::uint32_t word) { return word & ~kBorrowed; }

std::size_t payloadOf(std::uint32_t word) { return (word & kBorrowed) ? sizeof(const char*) : lengthOf(word); }

std::string_view textOf(std::uint32_t word, const char* payload) {
  if (word & kBorrowed) {
    const char* text;
    std::memcpy(&text, payload, sizeof text);
    return std::string_view(text, lengthOf(word));
  }
  return std::string_view(payload, word);
}

}  // namespace

PackedRows::PackedRows(int columns) : columns_(std::max(columns, 1)) {}

void PackedRows::hold(const TextOwner& owner, std::string_view bytes) {
  if (!owner) return;
  for (const Held& held : held_) {
    if (held.owner == owner) return;
  }
  held_.push_back(Held{owner, bytes});
}

const PackedRows::Held* PackedRows::holderOf(std::string_view text) const {
  // The block held last is the one being read, so it is looked at first.
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
    if (LiesInside(text, it->bytes)) return &*it;
  }
  return nullptr;
}

PackedRows::Place PackedRows::reserveTail(std::size_t bytes) {
  if (chunks_.empty() || chunks_.back().size + bytes > chunks_.back().capacity) {
    std::size_t held = 0;
    for (const Chunk& chunk : chunks_) held += chunk.capacity;
    const std::size_t capacity = std::max(std::clamp(held, kFirstChunkBytes, kLargestChunkBytes), bytes);
    chunks_.push_back(Chunk{std::make_unique_for_overwrite<char[]>(capacity), capacity, 0});
  }
  Chunk& chunk = chunks_.back();
  const Place place{static_cast<std::uint32_t>(chunks_.size() - 1), static_cast<std::uint32_t>(chunk.size)};
  chunk.size += bytes;
  return place;
}

void PackedRows::addRow(const CellText* cell, std::size_t count) {
  const std::size_t given = std::min(count, static_cast<std::size_t>(columns_));
  std::size_t bytes = columns_ * kWord;
  bool borrowed[64];
  const bool fewColumns = given <= std::size(borrowed);
  for (std::size_t c = 0; c < given; ++c) {
    const bool borrow = fewColumns && borrows(cell[c]);
    if (fewColumns) borrowed[c] = borrow;
    bytes += borrow ? sizeof(const char*) : std::min(cell[c].text.size(), kLongestCell);
  }
  const Place place = reserveTail(bytes);
  char* out = chunks_[place.chunk].bytes.get() + place.offset;
  char* payload = out + columns_ * kWord;
  for (int c = 0; c < columns_; ++c) {
    std::uint32_t word = 0;
    if (static_cast<std::size_t>(c) < given) {
      const std::string_view text = cell[c].text;
      const std::size_t length = std::min(text.size(), kLongestCell);
      if (fewColumns && borrowed[c]) {
        word = static_cast<std::uint32_t>(length) | kBorrowed;
        const char* data = text.data();
        std::memcpy(payload, &data, sizeof data);
        payload += sizeof data;
      } else {
        word = static_cast<std::uint32_t>(length);
        if (length) std::memcpy(payload, text.data(), length);
        payload += length;
      }
    }
    std::memcpy(out + c * kWord, &word, sizeof word);
  }
  rows_.push_back(place);
}

const char* PackedRows::rowData(std::size_t row) const {
  const Place place = rows_[row];
  return chunks_[place.chunk].bytes.get() + place.offset;
}

std::string_view PackedRows::cell(std::size_t row, int column) const {
  if (row >= rows_.size() || column < 0 || column >= columns_) return {};
  const char* data = rowData(row);
  std::size_t at = columns_ * kWord;
  for (int c = 0; c < column; ++c) at += payloadOf(wordAt(data + c * kWord));
  return textOf(wordAt(data + column * kWord), data + at);
}

void PackedRows::clear() {
  rows_.clear();
  rows_.shrink_to_fit();
  chunks_.clear();
  chunks_.shrink_to_fit();
  held_.clear();
  held_.shrink_to_fit();
}

std::size_t PackedRows::bytesHeld() const {
  std::size_t bytes = rows_.capacity() * sizeof(Place);
  for (const auto& chunk : chunks_) bytes += chunk.capacity;
  return bytes;
}
