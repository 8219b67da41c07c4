/*
 * Builds fonts from text styles, stores style properties by name, and converts between UTF-8 byte
 * offsets and QString positions.
 */
#include "framework/qt_text.h"

#include <algorithm>

#include "framework/graphics.h"

QFont layoutFont(std::string_view name, Integer size, bool bold, bool italic, bool underline) {
  QFont font(toQString(ResolveFontFamily(name)));
  if (size > 0) font.setPixelSize(size);
  else font.setPixelSize(13);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

// Only stores the value; on true the caller has to rebuild the widget's font.
bool assignTextStyle(TextStyle& style, std::string_view name, const PropertyValue& value) {
  if (name == "TextFont") style.TextFont = PropertyString(value);
  else if (name == "TextSize") style.TextSize = PropertyInteger(value);
  else if (name == "Bold") style.Bold = PropertyBoolean(value);
  else if (name == "Italic") style.Italic = PropertyBoolean(value);
  else if (name == "Underline") style.Underline = PropertyBoolean(value);
  else return false;
  return true;
}

qsizetype utf16PositionOfByte(const QString& text, Integer byteOffset) {
  if (byteOffset <= 0) return 0;
  Integer bytes = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    char32_t code = text.at(i).unicode();
    qsizetype units = 1;
    // A surrogate pair is one character: two UTF-16 units, but four UTF-8 bytes.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      units = 2;
    }
    Integer width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    // In "aé", offset 2 falls inside é: 1 + 2 exceeds 2, so the result is 1, where é starts.
    if (bytes + width > byteOffset) return i;
    bytes += width;
    i += units;
  }
  return text.size();
}

Integer byteOffsetOfUtf16(const QString& text, qsizetype position) {
  // Negative positions count as 0, and ones past the end give the whole text's byte length.
  position = std::clamp<qsizetype>(position, 0, text.size());
  return static_cast<Integer>(text.left(position).toUtf8().size());
}
