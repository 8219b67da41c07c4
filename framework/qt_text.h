#pragma once
// Conversions between the program's UTF-8 std::string and Qt's QString, and the font of a
// text style. Private to the framework.

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "framework/control.h"
#include "framework/core/property_table.h"

inline QString toQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string toStdString(const QString& s) {
  QByteArray utf8 = s.toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// A font of the layout's name and size in pixels (the layout was drawn at 72 dots per inch,
// where a point is a pixel); size 0 is the system's size.
QFont layoutFont(std::string_view name, Integer size, bool bold, bool italic, bool underline);
inline QFont layoutFont(const TextStyle& style) {
  return layoutFont(style.TextFont, style.TextSize, style.Bold, style.Italic, style.Underline);
}

// Byte offsets of UTF-8 text and positions of its QString (UTF-16 units), both ways; an
// offset inside a character counts from that character's start, one past the end is clamped.
qsizetype utf16PositionOfByte(const QString& text, Integer byteOffset);
Integer byteOffsetOfUtf16(const QString& text, qsizetype position);

// Applies the text-style properties that several control classes share, given the id's
// name; returns false for any other name.
bool assignTextStyle(TextStyle& style, std::string_view name, const PropertyValue& value);
