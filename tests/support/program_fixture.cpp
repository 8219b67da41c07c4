/*
 * Gives each test a freshly started program and tears it down afterwards, so no window outlives
 * its test.
 */
#include "support/program_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/start_program.h"

void ProgramTest::SetUp() {
  StartProgramForTest();
  fake::ClearRecords();
}

void ProgramTest::TearDown() { support::DestroyAllWindows(); }

MainWindow& ProgramTest::window() { return MainWindow::Instance(); }

void ProgramTest::activateWindowWithEmptyClipboard() {
  QMainWindow* qt = window().mainWindow();
  qt->show();
  qt->activateWindow();
  // A failed assertion leaves only this function, with the clipboard not emptied; the calling test
  // goes on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(qt));
  QGuiApplication::clipboard()->clear();
}
