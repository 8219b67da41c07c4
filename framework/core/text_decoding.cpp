#include "framework/core/text_decoding.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes text that declared itself UTF-8 with a byte-order mark: well-formed characters are
// kept and every byte that starts no well-formed character becomes U+FFFD.
std::string RepairUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) {
      out += kReplacementCharacter;
      ++at;
    } else {
      out.append(bytes.substr(at, length));
      at += length;
    }
  }
  return out;
}

// Without the converter every byte outside ASCII of a CP932 line is unreadable.
void AppendAsciiOnly(std::string_view bytes, std::string& out) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
    } else {
      out += kReplacementCharacter;
    }
  }
}

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsCp932TrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// True for a byte that is neither a single-byte character nor a lead byte followed by a byte
// that may end a double-byte one. A false answer does not promise a character: iconv decides.
bool StartsNoCp932Character(const char* at, std::size_t left) {
  const auto byte = static_cast<unsigned char>(at[0]);
  if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) return true;
  if (!IsCp932LeadByte(byte)) return false;
  return left < 2 || !IsCp932TrailByte(static_cast<unsigned char>(at[1]));
}

class Cp932Converter {
 public:
  Cp932Converter() : handle_(iconv_open("UTF-8", "CP932")) {}
  ~Cp932Converter() {
    if (isOpen()) iconv_close(handle_);
  }
  Cp932Converter(const Cp932Converter&) = delete;
  Cp932Converter& operator=(const Cp932Converter&) = delete;

  bool isOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the bytes decoded to out in one pass: iconv stops only at a byte it cannot
  // convert, which becomes U+FFFD, and at a full output buffer, which is then enlarged.
  void append(std::string_view bytes, std::string& out) {
    if (!isOpen()) {
      AppendAsciiOnly(bytes, out);
      return;
    }
    std::size_t written = out.size();
    // Most CP932 text is two bytes per kanji or kana and three in UTF-8.
    out.resize(written + bytes.size() + bytes.size() / 2 + 64);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
      char* outAt = out.data() + written;
      std::size_t outLeft = out.size() - written;
      const std::size_t result = iconv(handle_, &in, &inLeft, &outAt, &outLeft);
      written = static_cast<std::size_t>(outAt - out.data());
      if (result != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() + out.size() / 2 + 64);
        continue;
      }
      // EILSEQ (no CP932 character starts here) or EINVAL (a lead byte cut off at the end):
      // replace the one byte and go on with the next. Bytes that can start no character are
      // replaced here too, sparing a call per byte on a run of them.
      do {
        if (out.size() - written < kReplacementCharacter.size()) out.resize(out.size() * 2 + 64);
        std::memcpy(out.data() + written, kReplacementCharacter.data(),
                    kReplacementCharacter.size());
        written += kReplacementCharacter.size();
        ++in;
        --inLeft;
      } while (inLeft > 0 && StartsNoCp932Character(in, inLeft));
    }
    out.resize(written);
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::size_t Utf8SequenceLength(std::string_view s, std::size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (s.size() - at < length) return 0;
  const auto second = static_cast<unsigned char>(s[at + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[at + i]))) return 0;
  }
  return length;
}

namespace {

// The length of the longest start of bytes that is well-formed UTF-8: the offset of the first
// byte that starts no well-formed character, or bytes.size(). Where widest is given, it is
// raised to the byte count of the longest character in that start.
std::size_t ValidUtf8Length(std::string_view bytes, std::size_t* widest = nullptr) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // ASCII is skipped a block at a time, straight to the first byte that is not: a record
    // file is mostly ASCII, and byte by byte this check was a visible part of its intake.
    if (bytes.size() - at >= 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + at, sizeof word);
      const std::uint64_t high = word & 0x8080808080808080ULL;
      if (high == 0) {
        at += 8;
        continue;
      }
      // Bytes are loaded little-endian on the machines this runs on; elsewhere the byte loop
      // below finds the same byte.
      if constexpr (std::endian::native == std::endian::little) at += static_cast<std::size_t>(std::countr_zero(high)) / 8;
    }
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) return at;
    if (widest && length > *widest) *widest = length;
    at += length;
  }
  return at;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) { return ValidUtf8Length(bytes) == bytes.size(); }

namespace {

// Whether a line of a file that is not UTF-8 throughout keeps its bytes, rather than being
// decoded as CP932. CP932 text can be valid UTF-8 by chance: half-width katakana pairs are
// two-byte UTF-8, and some level-2 kanji pairs run into three-byte sequences. Kana, kanji and
// full-width forms, the non-ASCII text of record files, are three bytes or more in UTF-8; so
// only a line that holds such a character is taken as UTF-8. An ASCII line reads the same
// either way and is kept, which spares the converter most lines of many files.
bool KeepsItsBytes(std::string_view line) {
  std::size_t widest = 1;
  return ValidUtf8Length(line, &widest) == line.size() && widest != 2;
}

}  // namespace

std::string DecodeCp932ToUtf8(std::string_view bytes) {
  std::string out;
  Cp932Converter().append(bytes, out);
  return out;
}

std::string DecodeTextToUtf8(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) {
    const std::string_view text = bytes.substr(kByteOrderMark.size());
    return IsValidUtf8(text) ? std::string(text) : RepairUtf8(text);
  }
  if (IsValidUtf8(bytes)) return std::string(bytes);

  Cp932Converter converter;
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2 + 64);
  // Lines alike in their reading are written out as one run: CP932 is stateless and no
  // character of it holds a CR or LF byte, so a run of CP932 lines decodes to what the lines
  // would one by one.
  std::size_t runStart = 0;
  bool runIsCp932 = false;
  auto writeRun = [&](std::size_t end) {
    const std::string_view run = bytes.substr(runStart, end - runStart);
    if (runIsCp932) {
      converter.append(run, out);
    } else {
      out.append(run);
    }
  };
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t start = at;
    const bool cp932 = !KeepsItsBytes(NextLine(bytes, at));
    if (cp932 != runIsCp932) {
      writeRun(start);
      runStart = start;
      runIsCp932 = cp932;
    }
  }
  writeRun(bytes.size());
  return out;
}

std::string_view NextLine(std::string_view text, std::size_t& offset) {
  if (offset >= text.size()) {
    offset = text.size();
    return {};
  }
  const std::size_t start = offset;
  // The line ends at the first LF or CR, whichever comes first. Both are looked for with
  // memchr, a window of bytes at a time, so that a file whose lines end in CR alone is not
  // searched to its end for an LF at every line: byte by byte, this search was an eighth of
  // the intake of a million records.
  constexpr std::size_t kWindow = 256;
  std::size_t end = start;
  while (end < text.size()) {
    const char* from = text.data() + end;
    const std::size_t window = std::min(text.size() - end, kWindow);
    const auto* lf = static_cast<const char*>(std::memchr(from, '\n', window));
    const std::size_t beforeLf = lf ? static_cast<std::size_t>(lf - from) : window;
    if (const auto* cr = static_cast<const char*>(std::memchr(from, '\r', beforeLf))) {
      end += static_cast<std::size_t>(cr - from);
      break;
    }
    end += beforeLf;
    if (lf) break;
  }
  offset = end;
  if (offset < text.size()) {
    if (text[offset] == '\r' && offset + 1 < text.size() && text[offset + 1] == '\n') ++offset;
    ++offset;
  }
  return text.substr(start, end - start);
}
