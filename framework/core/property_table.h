#pragma once
// Property tables: each class's properties, numbered cumulatively over its bases.
// A property's id is its position in the table of the object's class, so a derived
// class's first id is the number of properties of all its bases together.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/core/types.h"

enum class PropertyType {
  Integer,
  Boolean,
  Color,
  String,
  Object,       // references, never in a property list
  Picture,      // never in a property list
  Array,        // never in a property list
  Bookkeeping,  // the framework's own slots, never in a property list
};

struct PropertyDef {
  std::string_view name;
  PropertyType type;
};

// The value of one list entry. Only the four serialisable types occur.
using PropertyValue = std::variant<Integer, bool, Color, std::string>;

// Typed reads of a value; a value of another type reads as the type's zero.
inline Integer PropertyInteger(const PropertyValue& v) {
  const Integer* p = std::get_if<Integer>(&v);
  return p ? *p : 0;
}
inline bool PropertyBoolean(const PropertyValue& v) {
  const bool* p = std::get_if<bool>(&v);
  return p && *p;
}
inline Color PropertyColor(const PropertyValue& v) {
  const Color* p = std::get_if<Color>(&v);
  return p ? *p : Color{};
}
inline std::string PropertyString(const PropertyValue& v) {
  const std::string* p = std::get_if<std::string>(&v);
  return p ? *p : std::string();
}

class PropertyTable {
 public:
  // Builds the table of a class: the base's properties (if any) then its own.
  PropertyTable(const PropertyTable* base, std::initializer_list<PropertyDef> own);

  std::size_t size() const { return defs_.size(); }
  const PropertyDef& at(std::size_t id) const { return defs_.at(id); }
  // The id of the last property of that name (a derived class's own shadows its base's),
  // or nullopt.
  std::optional<std::size_t> idOf(std::string_view name) const;
  // Number of properties that the bases contribute: the id of this class's first own.
  std::size_t firstOwnId() const { return firstOwn_; }

 private:
  std::vector<PropertyDef> defs_;
  std::size_t firstOwn_ = 0;
};
