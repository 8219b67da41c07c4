#pragma once
// Text whose bytes belong to a block that several holders keep alive together, such as the
// text of a record file that the record store points into instead of holding a copy.

#include <functional>
#include <memory>
#include <string_view>

// Keeps a block of bytes alive; what it points to is never needed, only its lifetime.
using TextOwner = std::shared_ptr<const void>;

// Whether the bytes of part lie inside those of whole.
inline bool LiesInside(std::string_view part, std::string_view whole) {
  const std::less_equal<const char*> notAfter;
  return notAfter(whole.data(), part.data()) && notAfter(part.data() + part.size(), whole.data() + whole.size());
}
