#pragma once
// The system clipboard; a Clipboard object stands for it for one use.
#include <string>
#include <string_view>

class Clipboard {
 public:
  bool TextAvailable() const;
  std::string Text() const;
  void SetText(std::string_view text);
  void Close() {}
};
