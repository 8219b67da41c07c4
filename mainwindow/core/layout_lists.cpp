/*
 * Hands out read-only views of the constant property lists: the window's own, one per board cell,
 * and a table pairing each other control with its name and class. Nothing is copied or built at
 * run time; the spans point into constexpr arrays of static storage, so they stay valid for the
 * whole run.
 */
#include "mainwindow/core/layout_lists.h"

namespace {

// Row order matters: each control whose list names an InitialParent stands after that parent, as
// PushButton1 after Placard1. Timer lists hold only Mode and Period, so a timer's name is found in
// its row alone.
constexpr std::array kOtherControlLists = {
    ControlList{"PagePanel1", "PagePanel", layout::kPagePanel1},
    ControlList{"BackgroundCanvas", "Canvas", layout::kBackgroundCanvas},
    ControlList{"MassageCanvas1", "MassageCanvas", layout::kMassageCanvas1},
    ControlList{"TurnSkipTimer", "MainWindow.TurnSkipTimer", layout::kTurnSkipTimer},
    ControlList{"NextTurnTimer", "MainWindow.NextTurnTimer", layout::kNextTurnTimer},
    ControlList{"InfoCanvas1", "InfoCanvas", layout::kInfoCanvas1},
    ControlList{"Canvas1", "Canvas", layout::kCanvas1},
    ControlList{"StartButtonCanvas", "Canvas", layout::kStartButtonCanvas},
    ControlList{"Placard1", "Placard", layout::kPlacard1},
    ControlList{"PushButton1", "PushButton", layout::kPushButton1},
    ControlList{"PushButton2", "PushButton", layout::kPushButton2},
    ControlList{"PushButton3", "PushButton", layout::kPushButton3},
    ControlList{"PushButton4", "PushButton", layout::kPushButton4},
    ControlList{"PushButton5", "PushButton", layout::kPushButton5},
    ControlList{"EditField1", "allEditfield", layout::kEditField1},
    ControlList{"PushButton6", "PushButton", layout::kPushButton6},
    ControlList{"ListBox1", "Listbox", layout::kListBox1},
    ControlList{"PushButton7", "PushButton", layout::kPushButton7},
    ControlList{"PopupMenu1", "PopupMenu", layout::kPopupMenu1},
    ControlList{"StaticText1", "StaticText", layout::kStaticText1},
    ControlList{"PlayTimer", "MainWindow.PlayTimer", layout::kPlayTimer},
    ControlList{"PushButton8", "PushButton", layout::kPushButton8},
    ControlList{"CheckBox1", "CheckBox", layout::kCheckBox1},
    ControlList{"PushButton9", "PushButton", layout::kPushButton9},
    ControlList{"EditCMenu1", "EditCMenu", layout::kEditCMenu1},
    ControlList{"StaticText2", "StaticText", layout::kStaticText2},
};
// The array takes its length from its rows, so this stops a dropped or doubled row from compiling.
static_assert(kOtherControlLists.size() == 26);

}  // namespace

std::span<const std::uint8_t> WindowList() { return layout::kWindowList; }

std::span<const std::uint8_t> CellList(int index) {
  if (index < 0 || index >= layout::kCellCount) return {};
  // Two tables are needed because the parent's name is part of the bytes: 141 per list here, 135
  // on PagePanel1, hence different array types.
  if (index < layout::kFirstCellOnPagePanel) return layout::kCellListsOnBackgroundCanvas[index];
  // The second table counts from zero again: cell 73 is its element 3.
  return layout::kCellListsOnPagePanel[index - layout::kFirstCellOnPagePanel];
}

std::span<const ControlList> OtherControlLists() { return kOtherControlLists; }
