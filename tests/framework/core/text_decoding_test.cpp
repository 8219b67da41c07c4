/*
 * Checks how the bytes of a text become UTF-8 and how that text is then cut into lines. A leading
 * byte order mark settles the encoding as UTF-8; without one, text that is valid throughout is
 * kept, and anything else is decoded line by line, with CP932 for the lines that need it. Bytes
 * that form no character become replacement characters, and line ends pass through decoding
 * unchanged, since NextLine deals with them afterwards. Some tests read sample files from
 * TEST_DATA_DIR, which must be defined as a string literal at build time.
 */
#include "framework/core/text_decoding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// U+FFFD, the replacement character, as its three UTF-8 bytes.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Opened as binary so that no platform translates the line ends under test. A file that cannot be
// opened fails the test but still returns an empty string, because ASSERT cannot be used in a
// function that returns a value.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes and the UTF-8 text they must decode to.
struct DecodeCase {
  const char* name;
  std::string_view bytes;
  std::string expected;
};

// Copies each line into a string, since NextLine's views would dangle when the argument is a
// temporary, as in the CRLF file test. The loop ends only because NextLine moves the offset past
// each line and its end.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t offset = 0;
  while (offset < text.size()) lines.emplace_back(NextLine(text, offset));
  return lines;
}

TEST(TextDecodingTest, RecognisesWellFormedUtf8Only) {
  // The invalid cases sit at the edges of the encoding: C0 AF spells "/" (0x2F) in two bytes, F0
  // 8F BF BF spells U+FFFF in four where three suffice, ED A0 80 is U+D800, and F4 90 80 80 is
  // U+110000, one past the largest. The bad ninth byte would slip by a check that takes ASCII
  // eight bytes at a time and skips the rest.
  const struct {
    const char* name;
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"empty", "", true},
      {"ascii longer than a word", "20080926\t00:26:05\tBlack\tWhite\tf5d6", true},
      {"japanese", "棋譜リスト", true},
      {"four-byte character", "x\xF0\x9F\x98\x80", true},
      {"largest code point", "\xF4\x8F\xBF\xBF", true},
      {"NUL byte", std::string_view("a\0b", 3), true},
      {"lone continuation", "a\x80", false},
      {"overlong two-byte", "\xC0\xAF", false},
      {"overlong three-byte", "\xE0\x80\xAF", false},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"cut off at the end", "棋\xE8\xAD", false},
      {"bad byte after eight ascii", "12345678\xFF", false},
      {"shift_jis kanji", "\x8A\xFB\x95\x88", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(TextDecodingTest, KeepsUtf8AndDropsALeadingByteOrderMark) {
  EXPECT_EQ(DecodeTextToUtf8("黒\tWhite\n"), "黒\tWhite\n");
  EXPECT_EQ(DecodeTextToUtf8("\xEF\xBB\xBF黒\n"), "黒\n");
  EXPECT_EQ(DecodeTextToUtf8("\xEF\xBB\xBF"), "");
  // Only a mark at the very start is one; a second is text.
  EXPECT_EQ(DecodeTextToUtf8("\xEF\xBB\xBF\xEF\xBB\xBF" "a"), "\xEF\xBB\xBF" "a");
  // The explicit length is needed because a plain literal would end at the NUL.
  EXPECT_EQ(DecodeTextToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST(TextDecodingTest, MarkedUtf8StaysUtf8WithBadBytesReplaced) {
  // The mark outweighs the bad byte: the text is not taken for CP932, and only FF is replaced.
  EXPECT_EQ(DecodeTextToUtf8("\xEF\xBB\xBF" "a\xFF" "黒"),
            "a" + std::string(kReplacement) + "黒");
  // A character cut short gives one replacement for each of its bytes, here two.
  EXPECT_EQ(DecodeTextToUtf8("\xEF\xBB\xBF" "\xE9\xBB"),
            std::string(kReplacement) + std::string(kReplacement));
}

TEST(TextDecodingTest, ShiftJisFileDecodesToTheSameTextAsTheUtf8File) {
  const std::string sjis = ReadFile(TEST_DATA_DIR "/records-sjis.txt");
  const std::string utf8 = ReadFile(TEST_DATA_DIR "/records-utf8.txt");
  // If the sample were valid UTF-8 it would be returned unchanged, and the CP932 path would go
  // untested. The two searches below make sure the expected text holds both kanji and half-width
  // katakana.
  ASSERT_FALSE(IsValidUtf8(sjis));
  ASSERT_NE(utf8.find("伊藤さくら"), std::string::npos);
  ASSERT_NE(utf8.find("ｿﾌﾄ2号"), std::string::npos);
  EXPECT_EQ(DecodeTextToUtf8(sjis), utf8);
  EXPECT_EQ(DecodeTextToUtf8(utf8), utf8);
}

TEST(TextDecodingTest, ShiftJisBytesThatAreNoCharacterBecomeReplacementsOneByOne) {
  const std::string r(kReplacement);
  // A lead byte without a usable trail costs one replacement, and decoding resumes at the very
  // next byte: 82 41 gives a replacement and "A", and 81 before a blank leaves the blank in place.
  const DecodeCase cases[] = {
      {"names", "\x8D\xB2\x93\xA1\x89\xD4\x8E\x71\tBlack", "佐藤花子\tBlack"},
      {"half-width katakana", "\xB1\xB2", "ｱｲ"},
      {"single bytes outside CP932", "a\x80" "b\xA0" "c\xFD\xFE\xFF",
       "a" + r + "b" + r + "c" + r + r + r},
      {"lead byte with a bad trail keeps the trail", "\x82\x41\x82\xA0", r + "Aあ"},
      {"lead byte cut off at the end", "\x8D\xB2\x93", "佐" + r},
      {"run of bytes that start nothing", "\xFD\xFE\xFF\x81 \x82\xA0", r + r + r + r + " あ"},
      {"NUL kept", std::string_view("\x8D\xB2\0", 3), std::string("佐\0", 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeTextToUtf8(c.bytes), c.expected) << c.name;

  // One byte to three: the output outgrows its first estimate.
  std::string katakana;
  // 100 input bytes become 300 output bytes.
  for (int i = 0; i < 100; ++i) katakana += "ｱ";
  EXPECT_EQ(DecodeTextToUtf8(std::string(100, '\xB1')), katakana);
}

// A text that is not all UTF-8 is decoded line by line; the record list cannot show whether a
// line end came through as the file held it, so the bytes are compared here.
TEST(TextDecodingTest, DecodingLineByLineKeepsEveryLineEndAsItIs) {
  const std::string r(kReplacement);
  // Only the whole text being valid UTF-8 keeps it as it is, so each line is judged in a mixed
  // text: 黒 stays, while 8D B2 becomes 佐. A lead byte just before CR must not swallow it, or the
  // CRLF would turn into a lone LF.
  const DecodeCase cases[] = {
      {"CRLF, CR and LF between UTF-8 and CP932 lines", "黒\r\n\x8D\xB2\r白\n\x8D\xB2", "黒\r\n佐\r白\n佐"},
      {"a lead byte cut off by a line end", "\x8D\r\n\x8D\xB2\n", r + "\r\n佐\n"},
      {"blank lines between CP932 lines", "\x8D\xB2\r\n\r\n\r\x8D\xB2", "佐\r\n\r\n\r佐"},
      // ﾕｷ in CP932 is also two-byte UTF-8, but no Japanese text is.
      {"a CP932 line that is valid UTF-8 by chance", "\xD5\xB7\r\n\x8D\xB2\n\xD5\xB7", "ﾕｷ\r\n佐\nﾕｷ"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeTextToUtf8(c.bytes), c.expected) << c.name;
}

TEST(TextDecodingTest, LinesEndAtLfCrlfOrCr) {
  // CR followed by LF counts as one end, any other pair as two: in "a\r\r\nb" the first CR ends
  // "a" and the CRLF ends an empty line. A line end at the end of the text starts no further line.
  const struct {
    const char* name;
    std::string_view text;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty text has no line", "", {}},
      {"no line end", "a", {"a"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CRLF", "a\r\nb\r\n", {"a", "b"}},
      {"CR", "a\rb\r", {"a", "b"}},
      {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"blank lines kept", "a\n\n\r\n\rb", {"a", "", "", "", "b"}},
      {"a lone line end is one empty line", "\n", {""}},
      {"CR CR LF is an empty line between", "a\r\r\nb", {"a", "", "b"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"trailing blanks and tabs kept", "f5 \t\n", {"f5 \t"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.name;
}

TEST(TextDecodingTest, CrlfFileHasTheLinesOfTheLfFile) {
  const std::string crlf = ReadFile(TEST_DATA_DIR "/records-crlf.txt");
  const std::string lf = ReadFile(TEST_DATA_DIR "/records-utf8.txt");
  const auto lines = Lines(DecodeTextToUtf8(crlf));
  EXPECT_EQ(lines, Lines(lf));
  // Equal lists alone would not show a CR left in both.
  for (const std::string& line : lines) EXPECT_EQ(line.find('\r'), std::string::npos);
}

TEST(TextDecodingTest, NextLineAtTheEndStaysAtTheEnd) {
  const std::string_view text = "a\n";
  // Offset 2 is the size of the text, where nothing is left to read; the offset 7 below lies past
  // it and must be pulled back to 2.
  std::size_t offset = 2;
  EXPECT_EQ(NextLine(text, offset), "");
  EXPECT_EQ(offset, 2u);
  offset = 7;
  EXPECT_EQ(NextLine(text, offset), "");
  EXPECT_EQ(offset, 2u);
}

}  // namespace
