#pragma once
// Files: a FolderItem names a file; OpenAsTextFile reads it as text; the open dialog
// chooses one; a DragItem holds what was dropped on a window.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/shared_text.h"

// The text of a file, decoded once when the file is opened (valid UTF-8, with or without a
// byte-order mark, is kept as read; other text is decoded line by line, a line that is not
// valid UTF-8 as CP932) and handed out whole as UTF-8, for its lines to be read with NextLine
// (LF, CRLF or CR line ends). The text is shared: whoever holds Owner() may keep its bytes
// after the stream is gone.
class TextInputStream {
 public:
  explicit TextInputStream(std::string utf8Text);
  // A stream over UTF-8 text that owner keeps alive.
  TextInputStream(std::string_view utf8Text, TextOwner owner);
  void Close();
  // The whole text, and what keeps it alive.
  std::string_view Text() const { return text_; }
  const TextOwner& Owner() const { return owner_; }

 private:
  TextOwner owner_;
  std::string_view text_;
};

class FolderItem {
 public:
  explicit FolderItem(std::string path) : path_(std::move(path)) {}
  // nullptr when the file cannot be opened or read (missing, a folder, no permission).
  std::unique_ptr<TextInputStream> OpenAsTextFile() const;

 private:
  std::string path_;
};

// Shows the open-file dialog for the file types named (separated by ";"); nullptr on Cancel.
std::unique_ptr<FolderItem> GetOpenFolderItem(std::string_view fileTypeNames);

// One drop: a list of items, each carrying text or a file, walked from the first.
class DragItem {
 public:
  struct Item {
    std::optional<std::string> text;
    std::optional<std::string> path;
  };
  explicit DragItem(std::vector<Item> items) : items_(std::move(items)) {}

  bool TextAvailable() const { return current() && current()->text.has_value(); }
  std::string Text() const { return TextAvailable() ? *current()->text : std::string(); }
  bool FolderItemAvailable() const { return current() && current()->path.has_value(); }
  std::unique_ptr<::FolderItem> FolderItem() const;
  // Moves to the next item and returns true, or returns false on the last and stays there.
  bool NextItem();

 private:
  const Item* current() const { return index_ < items_.size() ? &items_[index_] : nullptr; }
  std::vector<Item> items_;
  std::size_t index_ = 0;
};
