/*
 * Appends records to packed rows, copying the moves or leaving them in a shared text. ShareText
 * sets the text that later AddRecordRow calls test against, until EndSharing.
 */
#include "records/core/kifu_store.h"

void KifuStore::AddRecordRow(std::string_view datePart, std::string_view timePart,
                             std::string_view black, std::string_view white,
                             std::string_view moves) {
  dateTime_.assign(datePart).append(" ").append(timePart);
  const bool inShared = sharedOwner_ && !moves.empty() && LiesInside(moves, sharedText_);
  if (inShared && !sharedHeld_) {
    // The owner is held once per shared text, at the first record that needs it.
    rows_.hold(sharedOwner_, sharedText_);
    sharedHeld_ = true;
  }
  rows_.addRow({dateTime_, black, white, {moves, inShared}});
}

void KifuStore::ShareText(const TextOwner& owner, std::string_view text) {
  sharedOwner_ = owner;
  sharedText_ = text;
  sharedHeld_ = false;
}

void KifuStore::EndSharing() { ShareText(nullptr, {}); }

void KifuStore::Clear() {
  rows_.clear();
  // With the rows emptied, the next shared record must hold the owner again.
  sharedHeld_ = false;
}

std::string_view KifuStore::Cell(Integer row, Integer column) const {
  if (row < 0) return {};
  return rows_.cell(static_cast<std::size_t>(row), column);
}
