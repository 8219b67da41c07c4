#pragma once
// Text whose bytes belong to a block that several holders keep alive together, such as the
// text of a record file that both the record store and the record list point into instead
// of each holding a copy.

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

struct SharedText {
  std::string_view text;
  // The owner that keeps text alive, or nullptr when text is only valid for now and must be
  // copied to be kept.
  const TextOwner* owner = nullptr;
  // All the bytes owner keeps alive, text among them.
  std::string_view block;
};
