/*
 * Forwards control lookups to the window and applies a property list by decoding it whole against
 * the object's own property table first, so a failed decode assigns nothing.
 */
#include "framework/runtime.h"

#include "framework/core/mass_property_list.h"

Object* RuntimeWindowControlByName(Window& window, std::string_view name) {
  return window.controlByName(name);
}

Object* RuntimeWindowControlByNameIndex(Window& window, std::string_view name, Integer index) {
  return window.controlByNameIndex(name, index);
}

void RuntimeMassPropertySetter(Object& object, std::span<const std::uint8_t> list) {
  auto entries = DecodeMassPropertyList(list, object.properties());
  if (!entries) return;
  for (const auto& entry : *entries) object.assignProperty(entry.id, entry.value);
}
