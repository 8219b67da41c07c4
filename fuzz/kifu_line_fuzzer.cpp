// The record line reader, on the whole input (a dropped text: line breaks are ordinary bytes)
// and on each line of it (a file). An accepted line's fields are its own tab-separated pieces;
// the record store keeps them, the list text is built from them, and the names the game
// set-up takes from the store are those fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/text_decoding.h"
#include "fuzz/fuzz_check.h"
#include "records/core/kifu_line.h"
#include "records/core/kifu_store.h"
#include "tests/support/kifu_fields.h"

namespace {

// The line split at every tab, written out afresh so that the reader is checked against
// something other than itself.
std::vector<std::string_view> TabPieces(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      pieces.push_back(line.substr(start));
      return pieces;
    }
    pieces.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

std::string_view PieceOrEmpty(const std::vector<std::string_view>& pieces, std::size_t k) {
  return k < pieces.size() ? pieces[k] : std::string_view{};
}

// Appends the line to store when it is a record, as the readers do.
void CheckLine(std::string_view line, KifuStore& store) {
  const auto fields = ReadKifuLine(line);
  const bool accepted = line.starts_with("20") && line.find('\t') != std::string_view::npos;
  FUZZ_CHECK(IsKifuLine(line) == accepted);
  FUZZ_CHECK(fields.has_value() == accepted);
  if (!fields) {
    FUZZ_CHECK(!SplitKifuLine(line).has_value());
    return;
  }

  const std::vector<std::string_view> pieces = TabPieces(line);
  FUZZ_CHECK(fields->date_time ==
             std::string(pieces[0]) + " " + std::string(PieceOrEmpty(pieces, 1)));
  FUZZ_CHECK(fields->black == PieceOrEmpty(pieces, 2));
  FUZZ_CHECK(fields->white == PieceOrEmpty(pieces, 3));
  FUZZ_CHECK(fields->moves == PieceOrEmpty(pieces, 4));
  for (const std::string* field : {&fields->black, &fields->white, &fields->moves}) {
    FUZZ_CHECK(field->find('\t') == std::string::npos);
  }

  // The copying and the viewing readers give the same fields.
  const auto views = SplitKifuLine(line);
  FUZZ_CHECK(views.has_value());
  FUZZ_CHECK(views->date == PieceOrEmpty(pieces, 0) && views->time == PieceOrEmpty(pieces, 1));
  FUZZ_CHECK(views->black == fields->black && views->white == fields->white);
  FUZZ_CHECK(views->moves == fields->moves);

  const std::string listText = KifuListText(*fields);
  FUZZ_CHECK(listText == fields->date_time + " " + fields->black + "\t/\t" + fields->white);
  FUZZ_CHECK(listText == KifuListText(fields->date_time, fields->black, fields->white));

  // The record as the reader stores it, and the names the set-up then takes from the store's
  // columns 1 and 2: the record's own fields, whatever the widths of its date and time.
  const Integer row = store.Ubound() + 1;
  store.AddRecordRow(views->date, views->time, views->black, views->white, views->moves);
  FUZZ_CHECK(store.Ubound() == row);
  FUZZ_CHECK(store.Cell(row, 0) == fields->date_time && store.Cell(row, 3) == fields->moves);
  FUZZ_CHECK(store.Cell(row, 4).empty());
  FUZZ_CHECK(store.Cell(row, 1) == fields->black && store.Cell(row, 2) == fields->white);
  FUZZ_CHECK(KifuListText(store.Cell(row, 0), store.Cell(row, 1), store.Cell(row, 2)) == listText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // One store for the whole run, as the window keeps one for the session: records read later
  // go after those read before. Emptied now and then, which also keeps the run small. Only
  // the rows of this input are checked, so a finding here replays alone; the store itself is
  // driven through all its operations by kifu_store_fuzzer.
  static KifuStore store;
  if (store.bytesHeld() > (std::size_t{64} << 20)) store.Clear();
  CheckLine(text, store);

  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t before = offset;
    CheckLine(NextLine(text, offset), store);
    FUZZ_CHECK(offset > before);
  }
  return 0;
}
