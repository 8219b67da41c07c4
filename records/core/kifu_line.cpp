#include "records/core/kifu_line.h"

#include <algorithm>

#include "framework/core/byte_string.h"

namespace {

constexpr std::string_view kTab = "\t";

}  // namespace

bool IsKifuLine(std::string_view line) {
  return LeftB(line, 2) == "20" && InStrB(line, kTab) > 0;
}

std::optional<KifuFieldViews> SplitKifuLine(std::string_view line) {
  if (line.size() < 2 || line[0] != '2' || line[1] != '0') return std::nullopt;
  // The first four tabs end fields 1 to 4, a fifth ends field 5; a line with none is none.
  if (line.find('\t', 2) == std::string_view::npos) return std::nullopt;
  std::string_view fields[5];
  std::size_t start = 0;
  for (std::size_t f = 0; f < 5 && start <= line.size(); ++f) {
    const std::size_t end = std::min(line.find('\t', start), line.size());
    fields[f] = line.substr(start, end - start);
    start = end + 1;
  }
  return KifuFieldViews{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

std::optional<KifuFields> ReadKifuLine(std::string_view line) {
  const std::optional<KifuFieldViews> views = SplitKifuLine(line);
  if (!views) return std::nullopt;
  KifuFields fields;
  fields.date_time.reserve(views->date.size() + 1 + views->time.size());
  fields.date_time.append(views->date).append(" ").append(views->time);
  fields.black = views->black;
  fields.white = views->white;
  fields.moves = views->moves;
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
