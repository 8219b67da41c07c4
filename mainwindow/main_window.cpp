/*
 * Creates the single main window on first request, gives out its property tables and board cells,
 * and readies a game when the window opens. Instance reuses a window the runtime already knows by
 * name. Open looks up controls by name, so CreateControls has to run first; until Open, p_Reversi
 * and p_ReversiCPU are null.
 */
#include "mainwindow/main_window.h"

#include "app/app.h"
#include "framework/application.h"
#include "framework/checkbox.h"
#include "framework/core/class_tables.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "game/reversi.h"
#include "records/core/reversi_cpu.h"

MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

MainWindow& MainWindow::Instance() {
  if (Window* existing = RuntimeFindWindow("MainWindow")) return static_cast<MainWindow&>(*existing);
  Window& window = RuntimeAdoptWindow(std::make_unique<MainWindow>());
  window.Construct();
  return static_cast<MainWindow&>(window);
}

const PropertyTable& MainWindow::properties() const { return MainWindowProperties(); }

const PropertyTable& MainWindow::WindowTimer::properties() const { return WindowTimerProperties(); }

void MainWindow::WindowTimer::assignProperty(std::size_t id, const PropertyValue& value) {
  // Ids below firstOwnId belong to Timer; of the own ones only Index is stored, and the rest are
  // ignored.
  if (id < WindowTimerProperties().firstOwnId()) return Timer::assignProperty(id, value);
  if (WindowTimerProperties().at(id).name == "Index") Index = PropertyInteger(value);
}

void MainWindow::reversiCanvas1::Constructor(Integer index) {
  // Set before Construct, so that anything Construct runs already sees the cell's index.
  Index = index;
  Construct();
}

MainWindow::reversiCanvas1& MainWindow::BoardCell(Integer index) {
  return ControlByNameIndex<reversiCanvas1>(*this, "reversiCanvas1", index);
}

void MainWindow::AddMenuHandlers() {
  addMenuHandler("menu_Open", [this] { return _menu_Open_Action(); });
}

void MainWindow::Open() {
  p_Reversi = std::make_unique<reversi>();
  ControlByName<Canvas>(*this, "BackgroundCanvas").SetHeight(400);
  p_ReversiCPU = std::make_unique<ReversiCPU>();
  p_ReversiCPU->MP_AllInitialize();
  AcceptFileDrop("text");
  AcceptTextDrop();
  ControlByName<CheckBox>(*this, "CheckBox1").SetValue(global::Pref->SoundCheck == 1);
  p_Reversi->MP_BoardSet();
  ControlByName<PushButton>(*this, "PushButton6").Push();
}

bool MainWindow::CancelClose(bool) {
  // Closing this window quits with code 0, whatever the argument says.
  Quit(0);
  return false;
}
