/*
 * Brackets each test with a program start and the destruction of all windows, and readies the
 * singleton main window for keyboard and clipboard tests.
 */
#include "support/program_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>

#include "app/app.h"
#include "framework/testing.h"
#include "mainwindow/main_window.h"

void ProgramTest::SetUp() {
  StartProgramForTest();
  // Must follow the start, or records made during startup would remain.
  seams::ClearRecords();
}

void ProgramTest::TearDown() { seams::DestroyAllWindows(); }

MainWindow& ProgramTest::window() { return MainWindow::Instance(); }

void ProgramTest::activateWindowWithEmptyClipboard() {
  QMainWindow* qt = window().mainWindow();
  qt->show();
  qt->activateWindow();
  // On a timeout this returns from the helper only: the clipboard keeps its contents and the
  // calling test runs on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(qt));
  QGuiApplication::clipboard()->clear();
}
