#pragma once
// The font of everything the board draws as text: the cells' labels, the message line, the
// panel and the start button. The framework maps it to a font this system has.

#include <string_view>

inline constexpr std::string_view kBoardFont = "ヒラギノ丸ゴ Pro W4";
