// The window and its controls are built from their property lists: each control is created,
// constructed, added under its name, given its list, and bound to its window handlers.

#include "app/menu.h"
#include "framework/canvas.h"
#include "framework/checkbox.h"
#include "framework/listbox.h"
#include "framework/pagepanel.h"
#include "framework/popupmenu.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "framework/statictext.h"
#include "game/text_canvases.h"
#include "mainwindow/edit_support.h"
#include "mainwindow/core/layout_lists.h"
#include "mainwindow/main_window.h"

namespace {

// Searches the lists in order and returns the bytes of the first whose name matches exactly, as a
// view rather than a copy. A name without a list throws, so a control added below through
// CreateRectControl or CreateTimer also needs an entry under the same spelling in
// OtherControlLists.
std::span<const std::uint8_t> ListOf(std::string_view name) {
  for (const auto& control : OtherControlLists()) {
    if (control.name == name) return control.bytes;
  }
  throw NilObjectException("no property list for " + std::string(name));
}

// Steps 1 to 4 for a control of a RectControl class.
template <class T>
T& CreateRectControl(MainWindow& window, std::string_view name) {
  T& control = window.allocate<T>();
  control.Construct();
  // Adding has to come before the lines below, which find the control again through the window by
  // its name and type T.
  window.AddControl(name, control);
  // ListOf runs after the control has been added, so a missing list throws with the control
  // already in the window.
  RuntimeMassPropertySetter(ControlByName<T>(window, name), ListOf(name));
  return ControlByName<T>(window, name);
}

// Follows the same order as CreateRectControl but calls Constructor, which has an empty body for
// the timers derived from MainWindow::WindowTimer. Their Index therefore stays kNoIndex unless the
// property list assigns it.
template <class T>
T& CreateTimer(MainWindow& window, std::string_view name) {
  T& timer = window.allocate<T>();
  timer.Constructor();
  window.AddControl(name, timer);
  RuntimeMassPropertySetter(ControlByName<T>(window, name), ListOf(name));
  return ControlByName<T>(window, name);
}

// Builds one element of the board's control array. The cells share the name reversiCanvas1 and are
// told apart by index alone, which is how BoardCell finds them; the name used here and the one
// used there must stay equal.
void CreateCell(MainWindow& window, Integer index) {
  auto& cell = window.allocate<MainWindow::reversiCanvas1>();
  cell.Constructor(index);
  window.AddControl("reversiCanvas1", cell, index);
  auto& listed = ControlByNameIndex<MainWindow::reversiCanvas1>(window, "reversiCanvas1", index);
  // Cells take their list by index from CellList, not by name from ListOf.
  RuntimeMassPropertySetter(listed, CellList(index));
  // The same three window methods serve every cell; each takes the cell as its sender parameter,
  // which tells the handler which square raised the event.
  RuntimeInstallInstanceEventHandler(
      ControlByNameIndex<MainWindow::reversiCanvas1>(window, "reversiCanvas1", index), "TurnEnd",
      &MainWindow::reversiCanvas1_TurnEnd);
  RuntimeInstallInstanceEventHandler(
      ControlByNameIndex<MainWindow::reversiCanvas1>(window, "reversiCanvas1", index), "ReverseSound",
      &MainWindow::reversiCanvas1_ReverseSound);
  RuntimeInstallInstanceEventHandler(
      ControlByNameIndex<MainWindow::reversiCanvas1>(window, "reversiCanvas1", index), "Action",
      &MainWindow::reversiCanvas1_Action);
}

// Fits only handlers without parameters. One that takes the sender, such as CheckBox1_Action, has
// another member pointer type and is bound by a direct call instead. The control must already be
// added, since it is looked up by name.
template <class T>
void BindAction(MainWindow& window, std::string_view name, void (MainWindow::*handler)()) {
  RuntimeInstallInstanceEventHandler(ControlByName<T>(window, name), "Action", handler);
}

}  // namespace

void MainWindow::Layout() {
  SetMenuBar(&Menu::Instance());
  RuntimeMassPropertySetter(*this, WindowList());
}

// The three parts run in index order and together add cells 0..47, 48..97 and 98..99, so 48 + 50 +
// 2 gives the 100 of kCellCount. A gap between the ranges would leave BoardCell without a cell,
// and an overlap would add an index twice.
void MainWindow::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
}

void MainWindow::_CreateControls0() {
  CreateRectControl<PagePanel>(*this, "PagePanel1");
  CreateRectControl<Canvas>(*this, "BackgroundCanvas");
  RuntimeInstallInstanceEventHandler(ControlByName<Canvas>(*this, "BackgroundCanvas"), "Paint",
                                     &MainWindow::BackgroundCanvas_Paint);
  for (Integer i = 0; i <= 47; ++i) CreateCell(*this, i);
}

void MainWindow::_CreateControls1() {
  for (Integer i = 48; i <= 97; ++i) CreateCell(*this, i);
}

void MainWindow::_CreateControls2() {
  CreateCell(*this, 98);
  CreateCell(*this, 99);
  CreateRectControl<MassageCanvas>(*this, "MassageCanvas1");
  CreateTimer<TurnSkipTimer>(*this, "TurnSkipTimer");
  RuntimeInstallInstanceEventHandler(ControlByName<TurnSkipTimer>(*this, "TurnSkipTimer"), "Action",
                                     &MainWindow::TurnSkipTimer_Action);
  CreateTimer<NextTurnTimer>(*this, "NextTurnTimer");
  RuntimeInstallInstanceEventHandler(ControlByName<NextTurnTimer>(*this, "NextTurnTimer"), "Action",
                                     &MainWindow::NextTurnTimer_Action);
  CreateRectControl<InfoCanvas>(*this, "InfoCanvas1");
  CreateRectControl<Canvas>(*this, "Canvas1");
  CreateRectControl<Canvas>(*this, "StartButtonCanvas");
  // This control is a plain Canvas, so both its painting and its mouse response are supplied by
  // window methods bound here.
  RuntimeInstallInstanceEventHandler(ControlByName<Canvas>(*this, "StartButtonCanvas"), "MouseDown",
                                     &MainWindow::StartButtonCanvas_MouseDown);
  RuntimeInstallInstanceEventHandler(ControlByName<Canvas>(*this, "StartButtonCanvas"), "Paint",
                                     &MainWindow::StartButtonCanvas_Paint);
  CreateRectControl<Placard>(*this, "Placard1");
  CreateRectControl<PushButton>(*this, "PushButton1");
  BindAction<PushButton>(*this, "PushButton1", &MainWindow::PushButton1_Action);
  CreateRectControl<PushButton>(*this, "PushButton2");
  BindAction<PushButton>(*this, "PushButton2", &MainWindow::PushButton2_Action);
  CreateRectControl<PushButton>(*this, "PushButton3");
  BindAction<PushButton>(*this, "PushButton3", &MainWindow::PushButton3_Action);
  CreateRectControl<PushButton>(*this, "PushButton4");
  BindAction<PushButton>(*this, "PushButton4", &MainWindow::PushButton4_Action);
  CreateRectControl<PushButton>(*this, "PushButton5");
  BindAction<PushButton>(*this, "PushButton5", &MainWindow::PushButton5_Action);
  CreateRectControl<allEditfield>(*this, "EditField1");
  {
    auto& field = ControlByName<allEditfield>(*this, "EditField1");
    // This handler runs a method of the field itself, not of the window. The lambda holds the
    // field by reference, so the field must outlive the handler registered on it.
    field.addMenuHandler("menu_all", [&field] { return field._menu_all_Action(); });
  }
  RuntimeInstallInstanceEventHandler(ControlByName<allEditfield>(*this, "EditField1"), "MouseDown",
                                     &MainWindow::EditField1_MouseDown);
  CreateRectControl<PushButton>(*this, "PushButton6");
  // MainWindow::Open pushes this button, so the binding has to be in place before Open runs.
  BindAction<PushButton>(*this, "PushButton6", &MainWindow::PushButton6_Action);
  CreateRectControl<Listbox>(*this, "ListBox1");
  RuntimeInstallInstanceEventHandler(ControlByName<Listbox>(*this, "ListBox1"), "DoubleClick",
                                     &MainWindow::ListBox1_DoubleClick);
  CreateRectControl<PushButton>(*this, "PushButton7");
  BindAction<PushButton>(*this, "PushButton7", &MainWindow::PushButton7_Action);
  CreateRectControl<PopupMenu>(*this, "PopupMenu1");
  RuntimeInstallInstanceEventHandler(ControlByName<PopupMenu>(*this, "PopupMenu1"), "Open",
                                     &MainWindow::PopupMenu1_Open);
  RuntimeInstallInstanceEventHandler(ControlByName<PopupMenu>(*this, "PopupMenu1"), "Change",
                                     &MainWindow::PopupMenu1_Change);
  CreateRectControl<StaticText>(*this, "StaticText1");
  CreateTimer<PlayTimer>(*this, "PlayTimer");
  RuntimeInstallInstanceEventHandler(ControlByName<PlayTimer>(*this, "PlayTimer"), "Action",
                                     &MainWindow::PlayTimer_Action);
  CreateRectControl<PushButton>(*this, "PushButton8");
  BindAction<PushButton>(*this, "PushButton8", &MainWindow::PushButton8_Action);
  CreateRectControl<CheckBox>(*this, "CheckBox1");
  RuntimeInstallInstanceEventHandler(ControlByName<CheckBox>(*this, "CheckBox1"), "Action",
                                     &MainWindow::CheckBox1_Action);
  CreateRectControl<PushButton>(*this, "PushButton9");
  BindAction<PushButton>(*this, "PushButton9", &MainWindow::PushButton9_Action);
  {
    // The contextual menu is no rect control and gets no constructor call.
    auto& menu = allocate<EditCMenu>();
    AddControl("EditCMenu1", menu);
    // The list still comes from ListOf, so this name needs an entry there too.
    RuntimeMassPropertySetter(ControlByName<EditCMenu>(*this, "EditCMenu1"), ListOf("EditCMenu1"));
  }
  CreateRectControl<StaticText>(*this, "StaticText2");
}
