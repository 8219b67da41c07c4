#include "framework/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/application.h"
#include "framework/core/text_decoding.h"
#include "framework/platform.h"

TextInputStream::TextInputStream(std::string utf8Text) {
  // The string gets its final place before the view is taken: moving a short string afterwards
  // would leave the view pointing at the old characters.
  auto text = std::make_shared<const std::string>(std::move(utf8Text));
  text_ = *text;
  owner_ = std::move(text);
}

TextInputStream::TextInputStream(std::string_view utf8Text, TextOwner owner)
    : owner_(std::move(owner)), text_(utf8Text) {}

void TextInputStream::Close() {
  text_ = {};
  owner_.reset();
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
  // POSIX calls take the path as the bytes it is held in: a file name that is not UTF-8 (as
  // one made under another locale may be) has no QString that QFile could open it by. Opened
  // without blocking, a pipe with no writer is turned away below rather than waited on.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Only regular files: a folder, a device or a pipe is no text file to read whole.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  // Room for one byte more than measured, so that a file that has grown since is noticed and
  // read on to its end. The bytes are left uninitialised for the read to fill: zeroing them
  // first, as a std::string would, is a pass over the whole file that the intake feels.
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  std::shared_ptr<char[]> bytes = std::make_shared_for_overwrite<char[]>(capacity);
  std::size_t size = 0;
  for (;;) {
    if (size == capacity) {
      auto larger = std::make_shared_for_overwrite<char[]>(capacity * 2);
      std::memcpy(larger.get(), bytes.get(), size);
      bytes = std::move(larger);
      capacity *= 2;
    }
    const ssize_t n = ::read(fd, bytes.get() + size, capacity - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return nullptr;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  const std::string_view text(bytes.get(), size);
  if (!IsValidUtf8(text)) return std::make_unique<TextInputStream>(DecodeTextToUtf8(text));
  // Valid UTF-8 is kept as read; only its byte-order mark is no part of the text.
  return std::make_unique<TextInputStream>(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0), std::move(bytes));
}

std::unique_ptr<FolderItem> GetOpenFolderItem(std::string_view fileTypeNames) {
  const std::optional<std::string> path = CurrentPlatform().ChooseOpenFile(fileTypeNames);
  return path ? std::make_unique<FolderItem>(*path) : nullptr;
}

std::unique_ptr<::FolderItem> DragItem::FolderItem() const {
  if (!FolderItemAvailable()) return nullptr;
  return std::make_unique<::FolderItem>(*current()->path);
}

bool DragItem::NextItem() {
  // Adding 1 to the index, not taking 1 from the size, keeps an empty list from wrapping round to
  // a huge bound.
  if (index_ + 1 >= items_.size()) return false;
  ++index_;
  return true;
}
