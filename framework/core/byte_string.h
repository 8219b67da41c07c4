#pragma once
// String functions over UTF-8 text held in std::string, measured in bytes unless they say
// characters.

#include <string>
#include <string_view>

#include "framework/core/types.h"

Integer LenB(std::string_view s);
// ASCII letters folded to lower case; every other byte kept.
std::string Lowercase(std::string_view s);
// The first n characters of UTF-8 text (a malformed byte counts as one character).
std::string Left(std::string_view s, Integer n);
// Decimal text of an Integer, without leading zeros or blanks.
std::string Str(Integer value);
