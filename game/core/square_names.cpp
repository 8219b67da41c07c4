#include "game/core/square_names.h"

namespace {

// ASCII capitals fold to lower case; every other byte, those of multi-byte characters
// included, stays as it is and so can never pass for a column letter.
constexpr unsigned char FoldedToLowerCase(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

constexpr Integer DigitValue(unsigned char byte) {
  return byte >= '0' && byte <= '9' ? static_cast<Integer>(byte - '0') : 0;
}

}  // namespace

Integer KifuHenkan(std::string_view s) {
  if (s.empty()) return 0;
  const unsigned char letter = FoldedToLowerCase(static_cast<unsigned char>(s.front()));
  const Integer rowPart = DigitValue(static_cast<unsigned char>(s.back())) * 10;
  if (letter < 'a' || letter > 'h') return 0;
  return rowPart + static_cast<Integer>(letter - 'a' + 1);
}

std::string KifuNoHenkan(Integer i) {
  if (i < 11 || i > 88) return {};
  const Integer row = i / 10;
  const Integer column = i % 10;
  if (column < 1 || column > 8) return {};
  return {static_cast<char>('a' + column - 1), static_cast<char>('0' + row)};
}
