/*
 * Feeds text line by line into the record store; AddKifuLine splits each line and drops those that
 * are no record.
 */
#include "records/core/kifu_text.h"

#include <optional>

#include "framework/core/text_decoding.h"
#include "records/core/kifu_line.h"

void AddKifuLine(KifuStore& store, std::string_view line) {
  const std::optional<KifuFieldViews> fields = SplitKifuLine(line);
  if (!fields) return;
  store.AddRecordRow(fields->date, fields->time, fields->black, fields->white, fields->moves);
}

void AddKifuLines(KifuStore& store, std::string_view text, const TextOwner& owner) {
  // Sharing ends however the read ends, out of memory included.
  struct Sharing {
    KifuStore& store;
    ~Sharing() { store.EndSharing(); }
  } sharing{store};
  // Called after the guard exists, so that EndSharing runs even if a later line throws.
  store.ShareText(owner, text);
  std::size_t offset = 0;
  while (offset < text.size()) AddKifuLine(store, NextLine(text, offset));
}
