#pragma once
// A record line's fields copied out, for tests and fuzz targets that compare records with
// what they expect after the line is gone.

#include <optional>
#include <string>
#include <string_view>

#include "records/core/kifu_line.h"

// A record as the record store keeps it.
struct KifuFields {
  std::string date_time;  // field 1, one space, field 2
  std::string black;      // field 3
  std::string white;      // field 4
  std::string moves;      // field 5: everything up to a fifth tab or the end of the line
};

// The fields of line as SplitKifuLine finds them, or nullopt when it is no record line.
inline std::optional<KifuFields> ReadKifuLine(std::string_view line) {
  const std::optional<KifuFieldViews> views = SplitKifuLine(line);
  if (!views) return std::nullopt;
  return KifuFields{std::string(views->date) + " " + std::string(views->time), std::string(views->black),
                    std::string(views->white), std::string(views->moves)};
}

inline std::string KifuListText(const KifuFields& fields) {
  return KifuListText(fields.date_time, fields.black, fields.white);
}
