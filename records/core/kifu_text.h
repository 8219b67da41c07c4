#pragma once
// Records read from the lines of a text into the record store.

#include <string_view>

#include "framework/core/shared_text.h"
#include "records/core/kifu_store.h"

// Stores line when it is a record line (see SplitKifuLine); any other line is skipped.
void AddKifuLine(KifuStore& store, std::string_view line);

// Stores every record line of text, as AddKifuLine would line by line (LF, CRLF and CR ending
// lines), in the order they stand. The records keep their moves in text, which owner keeps
// alive (nullptr: they copy them).
void AddKifuLines(KifuStore& store, std::string_view text, const TextOwner& owner);
