#pragma once
// The serialised property list from which windows and controls are configured.
// Entries follow one another with no header, count or terminator:
//   id: 2 bytes big-endian, then the value by the property's declared type:
//   Integer 4 bytes big-endian two's complement; Boolean 1 byte; Color 3 bytes (r, g, b);
//   String 4-byte big-endian byte count then that many bytes of UTF-8.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/core/property_table.h"

struct PropertyEntry {
  std::uint16_t id = 0;
  PropertyValue value;
  friend bool operator==(const PropertyEntry&, const PropertyEntry&) = default;
};

// Decodes a list against the table of the object's class. Returns nullopt for a malformed
// list: an id the class does not have, an id whose type is not serialisable, a value that
// runs past the end, or a Boolean byte other than 0 or 1.
std::optional<std::vector<PropertyEntry>> DecodeMassPropertyList(
    std::span<const std::uint8_t> bytes, const PropertyTable& table);
