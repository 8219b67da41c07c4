#include "records/core/kifu_store.h"

#include <cstring>

namespace {
constexpr std::size_t kHeader = KifuStore::kColumns * sizeof(std::uint32_t);

std::uint32_t readLength(const std::string& buffer, std::size_t at) {
  std::uint32_t value;
  std::memcpy(&value, buffer.data() + at, sizeof value);
  return value;
}
}  // namespace

void KifuStore::AddRow() {
  tail_ = buffer_.size();
  rows_.push_back(tail_);
  buffer_.append(kHeader, '\0');
}

std::size_t KifuStore::cellOffset(Integer row, Integer column, std::uint32_t& length) const {
  std::size_t at = rows_[static_cast<std::size_t>(row)];
  std::size_t data = at + kHeader;
  for (Integer c = 0; c < column; ++c) data += readLength(buffer_, at + c * sizeof(std::uint32_t));
  length = readLength(buffer_, at + column * sizeof(std::uint32_t));
  return data;
}

std::string_view KifuStore::Cell(Integer row, Integer column) const {
  if (row < 0 || row > Ubound() || column < 0 || column >= kColumns) return {};
  std::uint32_t length = 0;
  std::size_t at = cellOffset(row, column, length);
  return std::string_view(buffer_).substr(at, length);
}

void KifuStore::SetCell(Integer row, Integer column, std::string_view text) {
  if (row < 0 || row > Ubound() || column < 0 || column >= kColumns) return;
  auto& rowStart = rows_[static_cast<std::size_t>(row)];
  if (rowStart != tail_) {
    // Only the row packed last in the buffer can change its length in place, so any other
    // row is first copied to the end of the buffer.
    std::string packed = buffer_.substr(rowStart, rowLength(rowStart));
    rowStart = buffer_.size();
    tail_ = rowStart;
    buffer_.append(packed);
  }
  std::uint32_t oldLength = 0;
  std::size_t data = cellOffset(row, column, oldLength);
  buffer_.replace(data, oldLength, text);
  auto length = static_cast<std::uint32_t>(text.size());
  std::memcpy(buffer_.data() + rowStart + column * sizeof(std::uint32_t), &length, sizeof length);
}

std::size_t KifuStore::rowLength(std::size_t at) const {
  std::size_t total = kHeader;
  for (Integer c = 0; c < kColumns; ++c) total += readLength(buffer_, at + c * sizeof(std::uint32_t));
  return total;
}

void KifuStore::Clear() {
  rows_.clear();
  rows_.shrink_to_fit();
  buffer_.clear();
  buffer_.shrink_to_fit();
  tail_ = kNoTail;
}

std::size_t KifuStore::bytesHeld() const {
  return rows_.capacity() * sizeof(std::uint64_t) + buffer_.capacity();
}
