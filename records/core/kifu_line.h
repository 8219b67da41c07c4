#pragma once
// The record line: one line of text, handled as bytes, with up to five fields separated by
// tab bytes: date, time, black player, white player, moves. Nothing is quoted or escaped.

#include <optional>
#include <string>
#include <string_view>

// Whether line is taken as a record: its first two bytes are "20" and it holds at least one
// tab byte anywhere. Nothing else is tested.
bool IsKifuLine(std::string_view line);

// The five fields of a record line as views into it (valid while the line is).
struct KifuFieldViews {
  std::string_view date;
  std::string_view time;
  std::string_view black;
  std::string_view white;
  std::string_view moves;
};

// The fields of line, or nullopt when it is no record line. A field the line does not reach
// is empty; a fifth tab and everything after it are ignored. Line breaks inside line are
// ordinary bytes: a dropped text of several lines is read as one record.
std::optional<KifuFieldViews> SplitKifuLine(std::string_view line);

// The text the record list shows for a stored record: date and time, a space, the black
// player's name, a tab, "/", a tab, the white player's name.
std::string KifuListText(std::string_view date_time, std::string_view black,
                         std::string_view white);
