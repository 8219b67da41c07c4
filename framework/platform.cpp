#include "framework/platform.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

#include "framework/application.h"
#include "framework/framework_state.h"
#include "framework/qt_text.h"
#include "framework/resources.h"

namespace {

// The open dialog's filter: the extensions of every named file type that is registered.
QString OpenDialogFilter(std::string_view fileTypeNames) {
  QStringList patterns;
  std::size_t start = 0;
  while (start <= fileTypeNames.size()) {
    const std::size_t end = fileTypeNames.find(';', start);
    const std::string_view name = fileTypeNames.substr(start, end == std::string_view::npos ? end : end - start);
    if (const FileType* type = FindFileType(name)) {
      for (const auto& ext : type->extensionList()) patterns << QStringLiteral("*.") + toQString(ext);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return patterns.isEmpty() ? QString() : QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
}

// The window a dialog serves: the active one, else the first of the framework's on screen.
QWidget* DialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& window : State().windows) {
    if (window->mainWindow() && window->mainWindow()->isVisible()) return window->mainWindow();
  }
  return nullptr;
}

// Qt's own dialogs speak the desktop's language where Qt has a translation for it. The
// translation is loaded when the first dialog opens, so that start-up does not pay for it.
void LoadQtTranslation() {
  static QPointer<QTranslator> loaded;
  if (loaded || !QCoreApplication::instance()) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
  loaded = translator;
}

class Desktop final : public Platform {
 public:
  std::optional<std::string> ChooseOpenFile(std::string_view fileTypeNames) override {
    LoadQtTranslation();
    const QString path =
        QFileDialog::getOpenFileName(DialogParent(), QString(), QString(), OpenDialogFilter(fileTypeNames));
    if (path.isEmpty()) return std::nullopt;
    return toStdString(path);
  }

  std::optional<std::string> ChooseContextMenuRow(const std::vector<std::string>& rows) override {
    QMenu menu;
    for (const auto& row : rows) {
      if (row == "-") menu.addSeparator();
      else menu.addAction(toQString(row));
    }
    if (QAction* action = menu.exec(QCursor::pos())) return toStdString(action->text());
    return std::nullopt;
  }

  void PlaySound(Sound& sound) override { sound.startOnOutput(); }
  void Beep() override { QApplication::beep(); }
  void Quit(Integer status) override { QCoreApplication::exit(static_cast<int>(status)); }
  std::optional<std::string> ResourcesFolder() override { return std::nullopt; }
};

Platform* g_current = nullptr;

}  // namespace

Platform& DesktopPlatform() {
  static Desktop desktop;
  return desktop;
}

Platform& CurrentPlatform() { return g_current ? *g_current : DesktopPlatform(); }

Platform* SetPlatform(Platform* platform) {
  Platform* before = &CurrentPlatform();
  g_current = platform;
  return before;
}
