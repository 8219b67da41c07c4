// The desktop's open dialog: over the window it serves, in the language of the locale where
// Qt has a translation for it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "framework/platform.h"
#include "mainwindow/main_window.h"
#include "support/program_fixture.h"

namespace {

struct SeenDialog {
  QWidget* parent = nullptr;
  bool modal = false;
  QStringList buttons;
  QStringList labels;
};

// Opens the desktop's dialog for record files and notes what it shows, then cancels it.
SeenDialog OpenAndCancel() {
  SeenDialog seen;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no open dialog";
      return;
    }
    seen.parent = dialog->parentWidget();
    seen.modal = dialog->isModal();
    for (auto* button : dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
      seen.buttons << button->text();
    }
    for (auto* label : dialog->findChildren<QLabel*>()) seen.labels << label->text();
    dialog->reject();
  });
  EXPECT_EQ(DesktopPlatform().ChooseOpenFile("text"), std::nullopt);
  return seen;
}

using OpenDialog = ProgramTest;

TEST_F(OpenDialog, OpensOverTheWindowInTheLocalesLanguage) {
  struct Case {
    const char* name;
    QLocale locale;
    QString open, cancel, fileName;
  } const cases[] = {
      {"C", QLocale::c(), "&Open", "Cancel", "File &name:"},
      {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), "開く(&O)", "キャンセル", "ファイル名(&N):"},
  };
  // Untranslated first: a dialog keeps some texts of a translation once loaded.
  for (const Case& c : cases) {
    // Each case loads the translation afresh, as a program started in that locale would.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QLocale::setDefault(c.locale);
    const SeenDialog seen = OpenAndCancel();
    EXPECT_EQ(seen.parent, window().mainWindow()) << c.name;
    EXPECT_TRUE(seen.modal) << c.name;
    EXPECT_TRUE(seen.buttons.contains(c.open)) << c.name << ": " << seen.buttons.join(", ").toStdString();
    EXPECT_TRUE(seen.buttons.contains(c.cancel)) << c.name << ": " << seen.buttons.join(", ").toStdString();
    EXPECT_TRUE(seen.labels.contains(c.fileName)) << c.name << ": " << seen.labels.join(", ").toStdString();
  }
  QLocale::setDefault(QLocale::system());
}

}  // namespace
