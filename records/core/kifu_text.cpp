#include "records/core/kifu_text.h"

#include <exception>
#include <optional>
#include <vector>

#include "framework/core/byte_scan.h"
#include "framework/core/parallel.h"
#include "framework/core/text_decoding.h"
#include "records/core/kifu_line.h"

namespace {

// The start of the first line that begins at or after at: at itself when a line begins
// there, else just past the next line end (a CR and the LF after it being one).
std::size_t NextLineStart(std::string_view text, std::size_t at) {
  if (at == 0 || at >= text.size()) return std::min(at, text.size());
  const char before = text[at - 1];
  if (before == '\n' || (before == '\r' && text[at] != '\n')) return at;
  std::size_t end = FindEitherByte(text.data(), at, text.size(), '\n', '\r');
  if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
  return std::min(end + 1, text.size());
}

// The records of the lines that start in [from, to) of text, into store.
void AddLinesFromTo(KifuStore& store, std::string_view text, std::size_t from, std::size_t to,
                    const TextOwner& owner) {
  struct Sharing {
    KifuStore& store;
    ~Sharing() { store.EndSharing(); }
  } sharing{store};
  store.ShareText(owner, text);
  std::size_t offset = from;
  while (offset < to) AddKifuLine(store, NextLine(text, offset));
}

}  // namespace

void AddKifuLine(KifuStore& store, std::string_view line) {
  const std::optional<KifuFieldViews> fields = SplitKifuLine(line);
  if (!fields) return;
  store.AddRecordRow(fields->date, fields->time, fields->black, fields->white, fields->moves);
}

void AddKifuLines(KifuStore& store, std::string_view text, const TextOwner& owner) {
  AddKifuLinesCutAt(store, text, owner, ParallelCuts(text.size()));
}

void AddKifuLinesCutAt(KifuStore& store, std::string_view text, const TextOwner& owner,
                       std::span<const std::size_t> cuts) {
  if (cuts.empty()) return AddLinesFromTo(store, text, 0, text.size(), owner);
  const std::size_t parts = cuts.size() + 1;
  std::vector<std::size_t> starts(parts + 1, text.size());
  starts[0] = 0;
  for (std::size_t i = 1; i < parts; ++i) starts[i] = NextLineStart(text, std::max(starts[i - 1], cuts[i - 1]));
  std::vector<KifuStore> read(parts);
  std::vector<std::exception_ptr> failures(parts);
  RunInParallel(parts, [&](std::size_t i) {
    try {
      AddLinesFromTo(read[i], text, starts[i], starts[i + 1], owner);
    } catch (...) {
      failures[i] = std::current_exception();
    }
  });
  // The parts go in in file order; a part that failed (out of memory) ends the read there,
  // as it would have ended line by line.
  Integer records = store.Ubound() + 1;
  for (const KifuStore& part : read) records += part.Ubound() + 1;
  store.Reserve(records);
  for (std::size_t i = 0; i < parts; ++i) {
    if (failures[i]) std::rethrow_exception(failures[i]);
    store.Append(std::move(read[i]));
  }
}
