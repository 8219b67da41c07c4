// Text-file decoding: whatever the bytes, the decoded text is valid UTF-8 and text that
// already is UTF-8 comes out unchanged; any other text without a byte-order mark comes out
// line for line with the same line ends, each line that is UTF-8 with a character of three or
// four bytes unchanged and each other as it decodes alone as CP932; where no line is such
// UTF-8, the whole text comes out as it decodes as CP932 in one pass. The line reader walks every line with each step moving on, no line
// holding a line end and nothing of the text lost between lines.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/text_decoding.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The validator has a fast path over ASCII; stepping character by character must agree.
bool ValidByStepping(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    FUZZ_CHECK(length <= 4 && length <= text.size() - at);
    at += length;
  }
  return true;
}

// True for a line that is kept as UTF-8 in a text that is not UTF-8 throughout: valid, with a
// character of three or four bytes. Found here by stepping, apart from the decoder's own test.
bool KeptAsUtf8(std::string_view line) {
  bool wide = false;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t length = Utf8SequenceLength(line, at);
    if (length == 0) return false;
    wide = wide || length >= 3;
    at += length;
  }
  return wide;
}

// The lines of text that is not UTF-8 and has no byte-order mark, set beside their decoding.
// A line read as CP932 must decode as it would alone, however many such lines the decoder
// took together. Returns whether any line was kept as UTF-8.
bool CheckLineByLine(std::string_view bytes, std::string_view decoded) {
  bool anyKept = false;
  std::size_t at = 0;
  std::size_t decodedAt = 0;
  while (at < bytes.size()) {
    const std::size_t start = at;
    const std::size_t decodedStart = decodedAt;
    const std::string_view line = NextLine(bytes, at);
    FUZZ_CHECK(decodedAt < decoded.size());
    const std::string_view decodedLine = NextLine(decoded, decodedAt);
    const std::string_view lineEnd = bytes.substr(start + line.size(), at - start - line.size());
    FUZZ_CHECK(decoded.substr(decodedStart + decodedLine.size(), decodedAt - decodedStart - decodedLine.size()) ==
               lineEnd);
    if (KeptAsUtf8(line)) {
      anyKept = true;
      FUZZ_CHECK(decodedLine == line);
    } else {
      FUZZ_CHECK(decodedLine == DecodeCp932ToUtf8(line));
    }
  }
  FUZZ_CHECK(decodedAt == decoded.size());
  return anyKept;
}

void CheckLines(std::string_view text) {
  std::size_t offset = 0;
  std::size_t covered = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    const std::string_view line = NextLine(text, offset);
    FUZZ_CHECK(offset > start);
    FUZZ_CHECK(offset <= text.size());
    // The line is the text from where the step began, up to a line end or the end.
    FUZZ_CHECK(line.data() == text.data() + start);
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
    const std::string_view lineEnd = text.substr(start + line.size(), offset - start - line.size());
    FUZZ_CHECK(lineEnd.empty() || lineEnd == "\n" || lineEnd == "\r" || lineEnd == "\r\n");
    FUZZ_CHECK(!lineEnd.empty() || offset == text.size());
    // A CR directly followed by LF is one line end, never two.
    FUZZ_CHECK(!(lineEnd == "\r" && offset < text.size() && text[offset] == '\n'));
    covered += line.size() + lineEnd.size();
  }
  FUZZ_CHECK(offset == text.size());
  FUZZ_CHECK(covered == text.size());
  // At the end the reader stays at the end and gives nothing.
  std::size_t end = text.size();
  FUZZ_CHECK(NextLine(text, end).empty() && end == text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const bool valid = IsValidUtf8(bytes);
  FUZZ_CHECK(valid == ValidByStepping(bytes));

  const std::string decoded = DecodeTextToUtf8(bytes);
  FUZZ_CHECK(IsValidUtf8(decoded));
  FUZZ_CHECK(ValidByStepping(decoded));
  if (bytes.starts_with(kByteOrderMark)) {
    const std::string_view rest = bytes.substr(kByteOrderMark.size());
    if (IsValidUtf8(rest)) FUZZ_CHECK(decoded == rest);
  } else if (valid) {
    FUZZ_CHECK(decoded == bytes);
  } else if (!CheckLineByLine(bytes, decoded)) {
    // Nothing in it reads as UTF-8: it is read as a CP932 file, as if whole.
    FUZZ_CHECK(decoded == DecodeCp932ToUtf8(bytes));
  }
  // Whichever way the bytes are read, a line end or a NUL byte stays one: no CP932 character
  // and no repaired sequence swallows or makes one.
  for (const char kept : {'\n', '\r', '\0'}) {
    FUZZ_CHECK(std::count(decoded.begin(), decoded.end(), kept) ==
               std::count(bytes.begin(), bytes.end(), kept));
  }
  // At worst every byte becomes a three-byte U+FFFD.
  FUZZ_CHECK(decoded.size() <= 3 * size);
  // Decoded text decodes to itself, unless it begins with a mark of its own to drop.
  if (!std::string_view(decoded).starts_with(kByteOrderMark)) {
    FUZZ_CHECK(DecodeTextToUtf8(decoded) == decoded);
  }

  CheckLines(bytes);
  CheckLines(decoded);
  return 0;
}
