// The main of the window tests: the framework started once for the whole run, as the program
// starts it, on the platform CTest chooses (offscreen), with the fake platform in place of
// the desktop's; each test starts the program afresh through its fixture. The run keeps its
// settings in a folder of its own: the real open dialog writes its history and last folder
// there, and the sound server its runtime link, never into the user's own.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "framework/application.h"
#include "support/fake_platform.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The tests never need a display, also when they are only being listed.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir configFolder;
  if (!configFolder.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
  RuntimeSession framework(argc, argv);
  FakePlatform platform;
  return RUN_ALL_TESTS();
}
