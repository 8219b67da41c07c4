// Square names: any bytes name 0 or a cell of the 10 x 10 board in a column a..h, read off
// the first and the last byte alone; a playable cell's name reads back as that cell, and no
// other Integer has a name. The input is read as one name, as a string of two-byte names
// the way a record's moves are cut, and its first four bytes as a cell index.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/core/square_names.h"

namespace {

bool Playable(Integer cell) { return cell >= 11 && cell <= 88 && cell % 10 >= 1 && cell % 10 <= 8; }

void CheckName(std::string_view name) {
  const Integer cell = KifuHenkan(name);
  FUZZ_CHECK(cell == 0 || (cell / 10 >= 0 && cell / 10 <= 9 && cell % 10 >= 1 && cell % 10 <= 8));

  if (!name.empty()) {
    const auto first = static_cast<unsigned char>(name.front());
    const auto last = static_cast<unsigned char>(name.back());
    const unsigned char letter = first >= 'A' && first <= 'Z' ? first - 'A' + 'a' : first;
    const Integer row = last >= '0' && last <= '9' ? last - '0' : 0;
    const bool columnLetter = letter >= 'a' && letter <= 'h';
    FUZZ_CHECK(cell == (columnLetter ? 10 * row + (letter - 'a' + 1) : 0));
  } else {
    FUZZ_CHECK(cell == 0);
  }

  if (Playable(cell)) {
    const std::string canonical = KifuNoHenkan(cell);
    FUZZ_CHECK(canonical.size() == 2 && KifuHenkan(canonical) == cell);
  } else {
    FUZZ_CHECK(KifuNoHenkan(cell).empty());
  }
}

void CheckIndex(Integer cell) {
  const std::string name = KifuNoHenkan(cell);
  FUZZ_CHECK(name.empty() != Playable(cell));
  if (name.empty()) return;
  FUZZ_CHECK(name.size() == 2);
  FUZZ_CHECK(name[0] >= 'a' && name[0] <= 'h' && name[1] >= '1' && name[1] <= '8');
  FUZZ_CHECK(KifuHenkan(name) == cell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckName(bytes);
  for (std::size_t at = 0; at < bytes.size(); at += 2) CheckName(bytes.substr(at, 2));

  if (size >= sizeof(Integer)) {
    Integer cell;
    std::memcpy(&cell, data, sizeof cell);
    CheckIndex(cell);
    CheckIndex(static_cast<Integer>(data[0]));
  }
  return 0;
}
