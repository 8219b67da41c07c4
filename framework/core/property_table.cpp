/*
 * Flattens a class's inherited and own properties into one vector whose index is the id.
 */
#include "framework/core/property_table.h"

PropertyTable::PropertyTable(const PropertyTable* base, std::initializer_list<PropertyDef> own) {
  if (base != nullptr) defs_ = base->defs_;
  defs_.reserve(defs_.size() + own.size());
  firstOwn_ = defs_.size();
  defs_.insert(defs_.end(), own.begin(), own.end());
}

std::optional<std::size_t> PropertyTable::idOf(std::string_view name) const {
  // Searched from the end, so that a derived class's property is found first.
  for (std::size_t id = defs_.size(); id > 0; --id) {
    if (defs_[id - 1].name == name) return id - 1;
  }
  return std::nullopt;
}
