#pragma once
// A test that drives the real program: the fixture starts it (the application's and the main
// window's Open included), clears the records of sounds, beeps and dialogs so that a test
// sees only what it causes, and closes and destroys the windows at the end.

#include <gtest/gtest.h>

class MainWindow;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program's one main window, built by SetUp.
  MainWindow& window();
  // Shows the window, makes it the active one (for keyboard shortcuts and the focus) and
  // empties the clipboard.
  void activateWindowWithEmptyClipboard();
};
