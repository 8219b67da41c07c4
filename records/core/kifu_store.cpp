#include "records/core/kifu_store.h"

void KifuStore::AddRecordRow(std::string_view datePart, std::string_view timePart,
                             std::string_view black, std::string_view white,
                             std::string_view moves) {
  dateTime_.assign(datePart).append(" ").append(timePart);
  rows_.addRow({dateTime_, black, white, moves});
}

std::string_view KifuStore::Cell(Integer row, Integer column) const {
  if (row < 0) return {};
  return rows_.cell(static_cast<std::size_t>(row), column);
}

void KifuStore::SetCell(Integer row, Integer column, std::string_view text) {
  if (row < 0) return;
  rows_.setCell(static_cast<std::size_t>(row), column, text);
}
