#include "support/program_fixture.h"

#include "app/app.h"
#include "framework/testing.h"
#include "mainwindow/main_window.h"

void ProgramTest::SetUp() {
  StartProgramForTest();
  seams::ClearRecords();
}

void ProgramTest::TearDown() { seams::DestroyAllWindows(); }

MainWindow& ProgramTest::window() { return MainWindow::Instance(); }
