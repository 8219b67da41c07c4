#pragma once
// Conversions between square names ("a1".."h8": column letter, then row digit) and cell
// indices (10 * row + column, the board's 10 x 10 numbering with the border ring).

#include <string>
#include <string_view>

#include "framework/core/types.h"

// The cell index named by s, read byte by byte: only the first byte (the column letter,
// either case) and the last byte (the row digit) count; a one-byte s serves as both.
// Never fails: a first byte that is no letter a..h, or an empty s, gives 0; a last byte that
// is no digit counts as row 0. So the result is 0 or 10 * r + c with r 0..9 and c 1..8, and
// every name that is not one of the 64 squares lands on 0 or the border ring.
Integer KifuHenkan(std::string_view s);

// The lower-case name of a playable cell index (11 "a1" .. 88 "h8"); "" for every other
// Integer, the border ring and anything outside 0..99 included.
std::string KifuNoHenkan(Integer i);
