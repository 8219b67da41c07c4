#include "framework/files.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/application.h"
#include "framework/core/parallel.h"
#include "framework/core/text_decoding.h"
#include "framework/platform.h"
#include "framework/qt_text.h"

TextInputStream::TextInputStream(std::string utf8Text) {
  auto text = std::make_shared<const std::string>(std::move(utf8Text));
  text_ = *text;
  owner_ = std::move(text);
}

TextInputStream::TextInputStream(LargeBuffer buffer, std::size_t size) {
  auto bytes = std::make_shared<const LargeBuffer>(std::move(buffer));
  text_ = std::string_view(bytes->data(), size);
  owner_ = std::move(bytes);
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
}

std::string TextInputStream::ReadLine() { return std::string(ReadLineView()); }

std::string_view TextInputStream::ReadLineView() { return NextLine(text_, offset_); }

void TextInputStream::Close() {
  text_ = {};
  owner_.reset();
  offset_ = 0;
}

std::string FolderItem::Name() const { return toStdString(QFileInfo(toQString(path_)).fileName()); }

bool FolderItem::Exists() const {
  struct stat info {};
  return ::stat(path_.c_str(), &info) == 0;
}

bool FolderItem::Directory() const {
  struct stat info {};
  return ::stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Only regular files: a folder, a device or a pipe is no text file to read whole.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  // A large file is read in parts on several threads, each at its own offset, so that the
  // memory it fills is faulted in and copied in parallel; whatever the file then holds
  // beyond (it may have grown or shrunk since it was measured) is read on from there.
  const auto measured = static_cast<std::size_t>(info.st_size);
  LargeBuffer buffer(measured + 1);
  const std::size_t parts = ParallelParts(measured);
  std::vector<std::size_t> got(parts, 0);
  std::vector<char> failed(parts, 0);
  RunInParallel(parts, [&](std::size_t part) {
    const std::size_t begin = PartStart(measured, parts, part);
    const std::size_t end = PartStart(measured, parts, part + 1);
    while (begin + got[part] < end) {
      const ssize_t n = ::pread(fd, buffer.data() + begin + got[part], end - begin - got[part],
                                static_cast<off_t>(begin + got[part]));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed[part] = 1;
      if (n <= 0) break;
      got[part] += static_cast<std::size_t>(n);
    }
  });
  std::size_t size = 0;
  for (std::size_t part = 0; part < parts; ++part) {
    if (failed[part]) return nullptr;
    size += got[part];
    if (size < PartStart(measured, parts, part + 1)) break;  // it shrank
  }
  for (;;) {
    if (size == buffer.capacity()) {
      LargeBuffer larger(buffer.capacity() * 2);
      std::memcpy(larger.data(), buffer.data(), size);
      buffer = std::move(larger);
    }
    const ssize_t n = ::pread(fd, buffer.data() + size, buffer.capacity() - size, static_cast<off_t>(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return nullptr;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  const std::string_view bytes(buffer.data(), size);
  if (IsValidUtf8(bytes)) return std::make_unique<TextInputStream>(std::move(buffer), size);
  return std::make_unique<TextInputStream>(DecodeTextToUtf8(bytes));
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
  if (index_ + 1 >= items_.size()) return false;
  ++index_;
  return true;
}
