#include "framework/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "framework/qt_text.h"

namespace {

// Without a running application there is no system clipboard: it reads as empty and
// writes go nowhere.
QClipboard* systemClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

}  // namespace

bool Clipboard::TextAvailable() const {
  QClipboard* clipboard = systemClipboard();
  if (!clipboard) return false;
  const QMimeData* data = clipboard->mimeData();
  return data && data->hasText() && !data->text().isEmpty();
}

std::string Clipboard::Text() const {
  QClipboard* clipboard = systemClipboard();
  return clipboard ? toStdString(clipboard->text()) : std::string();
}

void Clipboard::SetText(std::string_view text) {
  if (QClipboard* clipboard = systemClipboard()) clipboard->setText(toQString(text));
}
