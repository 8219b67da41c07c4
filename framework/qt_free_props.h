#pragma once
// Typed reads of property values for the program's own classes.
#include <string>
#include <variant>

#include "framework/core/property_table.h"

inline Integer PropertyInteger(const PropertyValue& v) {
  if (auto p = std::get_if<Integer>(&v)) return *p;
  return 0;
}
inline bool PropertyBoolean(const PropertyValue& v) {
  if (auto p = std::get_if<bool>(&v)) return *p;
  return false;
}
inline std::string PropertyString(const PropertyValue& v) {
  if (auto p = std::get_if<std::string>(&v)) return *p;
  return {};
}
