// The record line reader, on the whole input (a dropped text: line breaks are ordinary bytes)
// and on each line of it (a file). An accepted line's fields are its own tab-separated pieces;
// the list text is built from them; and the names that the game set-up gives the two sides
// are those fields, also where the list text is cut at its fixed byte position the old way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/byte_string.h"
#include "framework/core/text_decoding.h"
#include "fuzz/fuzz_check.h"
#include "records/core/kifu_line.h"

namespace {

constexpr std::string_view kTab = "\t";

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

void CheckLine(std::string_view line) {
  const auto fields = ReadKifuLine(line);
  const bool accepted = line.starts_with("20") && line.find('\t') != std::string_view::npos;
  FUZZ_CHECK(IsKifuLine(line) == accepted);
  FUZZ_CHECK(fields.has_value() == accepted);
  if (!fields) return;

  const std::vector<std::string_view> pieces = TabPieces(line);
  FUZZ_CHECK(fields->date_time ==
             std::string(pieces[0]) + " " + std::string(PieceOrEmpty(pieces, 1)));
  FUZZ_CHECK(fields->black == PieceOrEmpty(pieces, 2));
  FUZZ_CHECK(fields->white == PieceOrEmpty(pieces, 3));
  FUZZ_CHECK(fields->moves == PieceOrEmpty(pieces, 4));
  for (const std::string* field : {&fields->black, &fields->white, &fields->moves}) {
    FUZZ_CHECK(field->find('\t') == std::string::npos);
  }

  const std::string listText = KifuListText(*fields);
  FUZZ_CHECK(listText == fields->date_time + " " + fields->black + "\t/\t" + fields->white);
  FUZZ_CHECK(listText == KifuListText(fields->date_time, fields->black, fields->white));
  FUZZ_CHECK(LeftB(listText, LenB(fields->date_time)) == fields->date_time);
  FUZZ_CHECK(NthFieldB(listText, kTab, 3) == fields->white);

  // The set-up names the sides by the record's own fields, an empty one by its default.
  const std::string black = fields->black.empty() ? "Black" : fields->black;
  const std::string white = fields->white.empty() ? "White" : fields->white;
  FUZZ_CHECK(!black.empty() && !white.empty());

  // Cut out of the list text from byte 19, the names come out right exactly when date and
  // time are 16 bytes together and the black name does not itself end with the "/" that
  // would make a "/" + tab pair in front of the separator.
  const std::string afterDateAndTime = MidB(listText, 19);
  const std::string cutBlack = NthFieldB(afterDateAndTime, "\t/", 1);
  const std::string cutWhite = NthFieldB(afterDateAndTime, "/\t", 2);
  FUZZ_CHECK(LenB(afterDateAndTime) == (LenB(listText) > 18 ? LenB(listText) - 18 : 0));
  if (fields->date_time.size() == 17 && !fields->black.ends_with('/')) {
    FUZZ_CHECK(cutBlack == fields->black);
    FUZZ_CHECK(cutWhite == fields->white);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLine(text);

  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t before = offset;
    CheckLine(NextLine(text, offset));
    FUZZ_CHECK(offset > before);
  }
  return 0;
}
