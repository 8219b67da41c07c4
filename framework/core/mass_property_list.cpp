/*
 * Decodes a property list into id and value pairs, kept in list order. DecodeMassPropertyList
 * looks up each id's type in the table, and ReadValue uses that type to take the right number of
 * bytes from the one ListReader they share. A refused read ends the decoding with nullopt, and the
 * entries decoded so far are dropped.
 */
#include "framework/core/mass_property_list.h"

#include <string>

namespace {

// Reads big-endian fields from a list, refusing any read past its end.
class ListReader {
 public:
  explicit ListReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool atEnd() const { return offset_ == bytes_.size(); }

  std::optional<std::uint32_t> readBigEndian(std::size_t width) {
    // offset_ never passes the size, so this subtraction cannot wrap.
    if (bytes_.size() - offset_ < width) return std::nullopt;
    std::uint32_t value = 0;
    // The bytes 0x01 0x02 give 1, then 1 * 256 + 2 = 258.
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes_[offset_ + i];
    offset_ += width;
    return value;
  }

  std::optional<std::string> readBytes(std::uint32_t count) {
    if (bytes_.size() - offset_ < count) return std::nullopt;
    const auto* first = reinterpret_cast<const char*>(bytes_.data() + offset_);
    offset_ += count;
    return std::string(first, count);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

std::optional<PropertyValue> ReadValue(ListReader& reader, PropertyType type) {
  switch (type) {
    case PropertyType::Integer: {
      const auto raw = reader.readBigEndian(4);
      if (!raw) return std::nullopt;
      return PropertyValue(static_cast<Integer>(*raw));
    }
    case PropertyType::Boolean: {
      const auto raw = reader.readBigEndian(1);
      if (!raw || *raw > 1) return std::nullopt;
      return PropertyValue(*raw == 1);
    }
    case PropertyType::Color: {
      const auto raw = reader.readBigEndian(3);
      if (!raw) return std::nullopt;
      return PropertyValue(RGB((*raw >> 16) & 0xFF, (*raw >> 8) & 0xFF, *raw & 0xFF));
    }
    case PropertyType::String: {
      const auto count = reader.readBigEndian(4);
      if (!count) return std::nullopt;
      auto text = reader.readBytes(*count);
      if (!text) return std::nullopt;
      return PropertyValue(std::move(*text));
    }
    // These types have no encoded length, so the reader could not step over such a value to the
    // next entry.
    case PropertyType::Object:
    case PropertyType::Picture:
    case PropertyType::Array:
    case PropertyType::Bookkeeping:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<PropertyEntry>> DecodeMassPropertyList(
    std::span<const std::uint8_t> bytes, const PropertyTable& table) {
  std::vector<PropertyEntry> entries;
  ListReader reader(bytes);
  // Empty input skips the loop and yields an empty list, not nullopt.
  while (!reader.atEnd()) {
    const auto id = reader.readBigEndian(2);
    // The bounds check has to come before at(), which would throw for such an id.
    if (!id || *id >= table.size()) return std::nullopt;
    auto value = ReadValue(reader, table.at(*id).type);
    if (!value) return std::nullopt;
    entries.push_back({static_cast<std::uint16_t>(*id), std::move(*value)});
  }
  return entries;
}
