#include "records/core/kifu_line.h"

#include "framework/core/byte_string.h"

namespace {

constexpr std::string_view kTab = "\t";

}  // namespace

bool IsKifuLine(std::string_view line) {
  return LeftB(line, 2) == "20" && InStrB(line, kTab) > 0;
}

std::optional<KifuFields> ReadKifuLine(std::string_view line) {
  if (!IsKifuLine(line)) return std::nullopt;
  KifuFields fields;
  fields.date_time = NthFieldB(line, kTab, 1) + " " + NthFieldB(line, kTab, 2);
  fields.black = NthFieldB(line, kTab, 3);
  fields.white = NthFieldB(line, kTab, 4);
  fields.moves = NthFieldB(line, kTab, 5);
  return fields;
}

std::string KifuListText(std::string_view date_time, std::string_view black,
                         std::string_view white) {
  std::string text;
  text.reserve(date_time.size() + black.size() + white.size() + 4);
  text.append(date_time).append(" ").append(black).append("\t/\t").append(white);
  return text;
}

std::string KifuListText(const KifuFields& fields) {
  return KifuListText(fields.date_time, fields.black, fields.white);
}
