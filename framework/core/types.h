#pragma once
// Basic value types shared by the framework layer and the program.

#include <cstdint>
#include <limits>

using Integer = std::int32_t;

// The Index of a control that is no element of a control array.
inline constexpr Integer kNoIndex = std::numeric_limits<Integer>::min();

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int red, int green, int blue) {
  return Color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
               static_cast<std::uint8_t>(blue)};
}
