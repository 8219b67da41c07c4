#pragma once
// Records read from the lines of a text into the record store.

#include <cstddef>
#include <span>
#include <string_view>

#include "framework/core/shared_text.h"
#include "records/core/kifu_store.h"

// Stores line when it is a record line (see SplitKifuLine); any other line is skipped.
void AddKifuLine(KifuStore& store, std::string_view line);

// Stores every record line of text, as AddKifuLine would line by line (LF, CRLF and CR ending
// lines), in the order they stand. The records keep their moves in text, which owner keeps
// alive. A large text is read in parts on several threads, each part starting at a line.
void AddKifuLines(KifuStore& store, std::string_view text, const TextOwner& owner);

// The same, with text read in parts on as many threads: a part ends at the first line start
// at or after each of cuts (ascending byte offsets), so that where text is cut never changes
// what is stored.
void AddKifuLinesCutAt(KifuStore& store, std::string_view text, const TextOwner& owner,
                       std::span<const std::size_t> cuts);
