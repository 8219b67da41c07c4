/*
 * Recognises record lines, cuts them into fields at tabs, and formats the list text.
 */
#include "records/core/kifu_line.h"

#include <algorithm>

bool IsKifuLine(std::string_view line) {
  return line.starts_with("20") && line.find('\t') != std::string_view::npos;
}

std::optional<KifuFieldViews> SplitKifuLine(std::string_view line) {
  if (!IsKifuLine(line)) return std::nullopt;
  // The first four tabs end fields 1 to 4, a fifth ends field 5.
  std::string_view fields[5];
  std::size_t start = 0;
  for (std::size_t f = 0; f < 5 && start <= line.size(); ++f) {
    const std::size_t end = std::min(line.find('\t', start), line.size());
    fields[f] = line.substr(start, end - start);
    // Once no tab is left, end is line.size() and start passes it, ending the loop: for a six-byte
    // line with its tab at 4, start goes 0, 5, 7 and the last three fields stay empty.
    start = end + 1;
  }
  return KifuFieldViews{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

std::string KifuListText(std::string_view date_time, std::string_view black,
                         std::string_view white) {
  std::string text;
  // The 4 covers the space and the tab, slash, tab.
  text.reserve(date_time.size() + black.size() + white.size() + 4);
  text.append(date_time).append(" ").append(black).append("\t/\t").append(white);
  return text;
}
