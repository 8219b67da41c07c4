#pragma once
// The record store's rows as plain values, for comparing what a read kept.

#include <ostream>
#include <string>
#include <vector>

#include "records/core/kifu_store.h"

struct StoredRecord {
  std::string dateTime, black, white, moves;
  bool operator==(const StoredRecord&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const StoredRecord& r) {
  // A huge field would bury the report: its start and its length say enough.
  auto shown = [](const std::string& s) {
    return s.size() <= 80 ? s : s.substr(0, 40) + "...(" + std::to_string(s.size()) + " bytes)";
  };
  return out << '{' << shown(r.dateTime) << " | " << shown(r.black) << " | " << shown(r.white) << " | "
             << shown(r.moves) << '}';
}

// Columns 0 to 3 of every row of the store.
inline std::vector<StoredRecord> StoredRecords(const KifuStore& kifu) {
  std::vector<StoredRecord> rows;
  for (Integer r = 0; r <= kifu.Ubound(); ++r) {
    rows.push_back({std::string(kifu.Cell(r, 0)), std::string(kifu.Cell(r, 1)), std::string(kifu.Cell(r, 2)),
                    std::string(kifu.Cell(r, 3))});
  }
  return rows;
}
