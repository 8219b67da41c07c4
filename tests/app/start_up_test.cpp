// Start-up loads no more than the window needs: its pictures are read without Qt's image
// plug-ins, and its menu bar draws no image while its menus fit.

#include <gtest/gtest.h>

#include <QFile>
#include <QMainWindow>
#include <QTest>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "support/helpers.h"
#include "support/start_program.h"

namespace {

bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

TEST(StartUp, BuildingAndShowingTheWindowLoadsNoImagePlugin) {
  if (ImagePluginLoaded()) GTEST_SKIP() << "an earlier test in this process loaded the image plug-ins";
  StartProgramForTest();
  QMainWindow* qt = MainWindow::Instance().mainWindow();
  qt->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(qt));
  (void)qt->grab();
  EXPECT_FALSE(ImagePluginLoaded());
  support::DestroyAllWindows();
}

}  // namespace
