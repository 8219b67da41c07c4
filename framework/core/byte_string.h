#pragma once
// Byte-wise string functions over UTF-8 text held in std::string. Positions are 1-based
// byte positions, as the program's record and square-name code counts them.

#include <string>
#include <string_view>

#include "framework/core/types.h"

// The first n bytes (all of s when n >= its length, "" when n <= 0).
std::string LeftB(std::string_view s, Integer n);
// The bytes from 1-based byte position start to the end ("" when start is past the end;
// a start below 1 counts as 1).
std::string MidB(std::string_view s, Integer start);
// The bytes from start, at most length of them.
std::string MidB(std::string_view s, Integer start, Integer length);
// The last n bytes.
std::string RightB(std::string_view s, Integer n);
Integer LenB(std::string_view s);
// 1-based byte position of the first occurrence of find in s, 0 when absent or find is empty.
Integer InStrB(std::string_view s, std::string_view find);
// 1-based byte position of find in s searching from byte position start.
Integer InStrB(Integer start, std::string_view s, std::string_view find);
// The n-th field (1-based) of s split at every occurrence of separator, compared byte by
// byte; "" when there are fewer fields, n < 1 or the separator is empty.
std::string NthFieldB(std::string_view s, std::string_view separator, Integer n);
// ASCII letters folded to lower case; every other byte kept.
std::string Lowercase(std::string_view s);
// The first n characters of UTF-8 text (a malformed byte counts as one character).
std::string Left(std::string_view s, Integer n);
// The character of a code point, as UTF-8; "" for a negative value, a surrogate or a
// value past U+10FFFF.
std::string Chr(Integer code);
// Decimal text of an Integer, without leading zeros or blanks.
std::string Str(Integer value);
// The number that text begins with (leading blanks skipped, optional sign, decimal digits,
// optionally a fraction after a point); 0 when it begins with none. A number too large for a
// double is infinite, one too small is 0.
double Val(std::string_view s);
