#include "framework/core/packed_rows.h"

#include <algorithm>
#include <cstring>

namespace {

// Chunks grow from a size that suits a few records to one that holds thousands, small
// enough that the last chunk's unused room stays a small part of a large store.
constexpr std::size_t kFirstChunkBytes = std::size_t{16} << 10;
constexpr std::size_t kChunkBytes = std::size_t{2} << 20;

std::uint32_t lengthAt(const char* at) {
  std::uint32_t length;
  std::memcpy(&length, at, sizeof length);
  return length;
}

}  // namespace

PackedRows::PackedRows(int columns) : columns_(std::max(columns, 1)) {}

void PackedRows::setColumns(int columns) {
  clear();
  columns_ = std::max(columns, 1);
}

PackedRows::Place PackedRows::reserveTail(std::size_t bytes) {
  if (chunks_.empty() || chunks_.back().size + bytes > chunks_.back().bytes.capacity()) {
    const std::size_t next =
        chunks_.empty() ? kFirstChunkBytes : std::min(kChunkBytes, chunks_.back().bytes.capacity() * 2);
    chunks_.push_back(Chunk{LargeBuffer(std::max(next, bytes)), 0});
  }
  return Place{static_cast<std::uint32_t>(chunks_.size() - 1), static_cast<std::uint32_t>(chunks_.back().size)};
}

void PackedRows::growChunk(Chunk& chunk, std::size_t bytes) {
  if (chunk.size + bytes <= chunk.bytes.capacity()) return;
  LargeBuffer larger(std::max(chunk.bytes.capacity() * 2, chunk.size + bytes));
  std::memcpy(larger.data(), chunk.bytes.data(), chunk.size);
  chunk.bytes = std::move(larger);
}

void PackedRows::appendTo(Chunk& chunk, const void* bytes, std::size_t count) {
  growChunk(chunk, count);
  if (count) std::memcpy(chunk.bytes.data() + chunk.size, bytes, count);
  chunk.size += count;
}

void PackedRows::addRow(std::initializer_list<std::string_view> cells) {
  std::size_t bytes = columns_ * sizeof(std::uint32_t);
  int given = 0;
  for (std::string_view text : cells) {
    if (given++ == columns_) break;
    bytes += text.size();
  }
  const Place place = reserveTail(bytes);
  Chunk& chunk = chunks_.back();
  auto it = cells.begin();
  for (int c = 0; c < columns_; ++c) {
    const auto length = static_cast<std::uint32_t>(it != cells.end() ? it->size() : 0);
    appendTo(chunk, &length, sizeof length);
    if (it != cells.end()) ++it;
  }
  it = cells.begin();
  for (int c = 0; c < columns_ && it != cells.end(); ++c, ++it) appendTo(chunk, it->data(), it->size());
  rows_.push_back(place);
  tailRow_ = rows_.size() - 1;
}

const char* PackedRows::rowData(std::size_t row) const {
  const Place place = rows_[row];
  return chunks_[place.chunk].bytes.data() + place.offset;
}

std::size_t PackedRows::rowBytes(const char* row) const {
  std::size_t bytes = columns_ * sizeof(std::uint32_t);
  for (int c = 0; c < columns_; ++c) bytes += lengthAt(row + c * sizeof(std::uint32_t));
  return bytes;
}

std::string_view PackedRows::cell(std::size_t row, int column) const {
  if (row >= rows_.size() || column < 0 || column >= columns_) return {};
  const char* data = rowData(row);
  std::size_t at = columns_ * sizeof(std::uint32_t);
  for (int c = 0; c < column; ++c) at += lengthAt(data + c * sizeof(std::uint32_t));
  return std::string_view(data + at, lengthAt(data + column * sizeof(std::uint32_t)));
}

void PackedRows::setCell(std::size_t row, int column, std::string_view text) {
  if (row >= rows_.size() || column < 0 || column >= columns_) return;
  if (row != tailRow_) {
    // Copy the row to the end; its old bytes stay unused (rows are rarely rewritten).
    const char* data = rowData(row);
    std::string copy(data, rowBytes(data));
    const Place place = reserveTail(copy.size() + text.size());
    appendTo(chunks_.back(), copy.data(), copy.size());
    rows_[row] = place;
    tailRow_ = row;
  }
  // The tail row ends its chunk, so its cell can change length by moving the bytes after it.
  Chunk& chunk = chunks_[rows_[row].chunk];
  const std::size_t start = rows_[row].offset;
  std::size_t at = start + columns_ * sizeof(std::uint32_t);
  for (int c = 0; c < column; ++c) at += lengthAt(chunk.bytes.data() + start + c * sizeof(std::uint32_t));
  const std::uint32_t oldLength = lengthAt(chunk.bytes.data() + start + column * sizeof(std::uint32_t));
  if (text.size() > oldLength) growChunk(chunk, text.size() - oldLength);
  char* base = chunk.bytes.data();
  std::memmove(base + at + text.size(), base + at + oldLength, chunk.size - at - oldLength);
  if (!text.empty()) std::memcpy(base + at, text.data(), text.size());
  chunk.size = chunk.size - oldLength + text.size();
  const auto length = static_cast<std::uint32_t>(text.size());
  std::memcpy(base + start + column * sizeof(std::uint32_t), &length, sizeof length);
}

void PackedRows::clear() {
  rows_.clear();
  rows_.shrink_to_fit();
  chunks_.clear();
  chunks_.shrink_to_fit();
  tailRow_ = SIZE_MAX;
}

std::size_t PackedRows::bytesHeld() const {
  std::size_t bytes = rows_.capacity() * sizeof(Place);
  for (const auto& chunk : chunks_) bytes += chunk.bytes.capacity();
  return bytes;
}
