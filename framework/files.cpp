#include "framework/files.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "framework/application.h"
#include "framework/core/text_decoding.h"
#include "framework/framework_state.h"
#include "framework/qt_text.h"

TextInputStream::TextInputStream(std::string utf8Text) : text_(std::move(utf8Text)) {}

std::string TextInputStream::ReadLine() {
  return std::string(NextLine(text_, offset_));
}

void TextInputStream::Close() {
  text_.clear();
  text_.shrink_to_fit();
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
  struct stat info {};
  // Only regular files: a folder, a device or a pipe is no text file to read whole.
  if (::stat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return nullptr;
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return nullptr;
  // The file may have grown since it was measured.
  bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (IsValidUtf8(bytes)) {
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    return std::make_unique<TextInputStream>(std::move(bytes));
  }
  return std::make_unique<TextInputStream>(DecodeTextToUtf8(bytes));
}

std::unique_ptr<FolderItem> GetOpenFolderItem(std::string_view fileTypeNames) {
  State().dialogCount++;
  State().lastDialogTypes = std::string(fileTypeNames);
  if (!State().dialogResults.empty()) {
    auto result = State().dialogResults.front();
    State().dialogResults.erase(State().dialogResults.begin());
    return result ? std::make_unique<FolderItem>(*result) : nullptr;
  }
  QStringList patterns;
  std::string names(fileTypeNames);
  std::size_t start = 0;
  while (start <= names.size()) {
    std::size_t end = names.find(';', start);
    std::string name = names.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const FileType* type = FindFileType(name)) {
      for (const auto& ext : type->extensionList()) patterns << QStringLiteral("*.") + toQString(ext);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  QString filter = patterns.isEmpty() ? QString() : QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
  QString path = QFileDialog::getOpenFileName(nullptr, QString(), QString(), filter);
  if (path.isEmpty()) return nullptr;
  return std::make_unique<FolderItem>(toStdString(path));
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
