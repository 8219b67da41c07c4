// The property-list decoder against the tables of the classes the window configures: a list
// is decoded for each of them, and every list that decodes must encode back to its own bytes
// (the format has one spelling per entry) and decode again to the same entries.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "framework/core/class_tables.h"
#include "framework/core/mass_property_list.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/property_list_encoding.h"

namespace {

using TableAccessor = const PropertyTable& (*)();

constexpr std::array<TableAccessor, 20> kTables = {
    &ControlProperties,     &RectControlProperties,  &CanvasProperties,
    &PagePanelProperties,   &PlacardProperties,      &PushButtonProperties,
    &EditFieldProperties,   &ListboxProperties,      &PopupMenuProperties,
    &StaticTextProperties,  &CheckBoxProperties,     &ContextualMenuProperties,
    &TimerProperties,       &WindowProperties,       &ReversiCanvasProperties,
    &TextCanvasProperties,  &AllEditfieldProperties, &EditCMenuProperties,
    &WindowTimerProperties, &MainWindowProperties,
};

// The alternative of PropertyValue that a property of this type decodes to.
std::size_t AlternativeOf(PropertyType type) {
  switch (type) {
    case PropertyType::Integer:
      return 0;
    case PropertyType::Boolean:
      return 1;
    case PropertyType::Color:
      return 2;
    case PropertyType::String:
      return 3;
    default:
      return std::variant_npos;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  for (const TableAccessor accessor : kTables) {
    const PropertyTable& table = accessor();
    const auto entries = DecodeMassPropertyList(bytes, table);
    if (!entries) continue;

    std::size_t smallestEntry = 0;
    for (const PropertyEntry& entry : *entries) {
      FUZZ_CHECK(entry.id < table.size());
      FUZZ_CHECK(entry.value.index() == AlternativeOf(table.at(entry.id).type));
      smallestEntry += 3;  // a Boolean: the id and one byte
    }
    FUZZ_CHECK(smallestEntry <= size);

    const std::vector<std::uint8_t> encoded = EncodeMassPropertyList(*entries);
    FUZZ_CHECK(encoded.size() == size);
    FUZZ_CHECK(std::equal(encoded.begin(), encoded.end(), bytes.begin()));
    const auto again = DecodeMassPropertyList(encoded, table);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *entries);
  }
  return 0;
}
