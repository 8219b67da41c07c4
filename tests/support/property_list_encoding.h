#pragma once
// The writing half of the property-list format, for tests and fuzz targets that check that a
// decoded list is the list read: the program itself only reads lists.

#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/core/mass_property_list.h"

// Encodes entries in order; the value's alternative decides its width.
inline std::vector<std::uint8_t> EncodeMassPropertyList(std::span<const PropertyEntry> entries) {
  std::vector<std::uint8_t> out;
  const auto appendBigEndian = [&out](std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  for (const PropertyEntry& entry : entries) {
    appendBigEndian(entry.id, 2);
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, Integer>) {
            appendBigEndian(static_cast<std::uint32_t>(value), 4);
          } else if constexpr (std::is_same_v<T, bool>) {
            out.push_back(value ? 1 : 0);
          } else if constexpr (std::is_same_v<T, Color>) {
            out.insert(out.end(), {value.red, value.green, value.blue});
          } else {
            appendBigEndian(static_cast<std::uint32_t>(value.size()), 4);
            out.insert(out.end(), value.begin(), value.end());
          }
        },
        entry.value);
  }
  return out;
}
