#pragma once
// Decoding of text files as record files come: UTF-8 with or without a byte-order mark,
// Shift_JIS (CP932) as Japanese tools write it, or lines of both in one file; LF, CRLF or CR
// line ends.

#include <cstddef>
#include <string>
#include <string_view>

// The file's text as UTF-8. Valid UTF-8 is kept whole; a text that begins with a byte-order
// mark is UTF-8 whatever follows (the mark dropped, each byte that starts no well-formed
// character becoming U+FFFD). Any other text is decoded line by line, as files joined from a
// UTF-8 and a CP932 file, or UTF-8 with a stray byte, come: a line that is valid UTF-8 and
// holds a character of three or four bytes (kana, kanji, full-width forms) is kept, any other
// is decoded as CP932 (DecodeCp932ToUtf8). Line ends (LF, CRLF, CR) and NUL bytes are kept as
// they are, so NextLine finds the same lines.
std::string DecodeTextToUtf8(std::string_view bytes);

// The bytes decoded as CP932 in one pass, each byte that starts no CP932 character becoming
// U+FFFD.
std::string DecodeCp932ToUtf8(std::string_view bytes);

// True when bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Byte count (1 to 4) of the well-formed UTF-8 character that starts at s[at], or 0 when no
// well-formed character starts there. Precondition: at < s.size().
std::size_t Utf8SequenceLength(std::string_view s, std::size_t at);

// The line that starts at offset, without its line end (LF, CRLF or CR); offset moves past
// the line end. At the end of the text, offset equals text.size(). A text that ends with a
// line end has no empty line after it.
std::string_view NextLine(std::string_view text, std::size_t& offset);
