/*
 * Builds the program's single menu bar from a table and finds items in it by name. Menu::Instance
 * creates the bar on first use and has Constructor turn each table row into an item, attached to
 * the bar or to a menu already on it. The accessors search the bar held by the application object
 * instead, so they need a registered App that has been given this bar.
 */
#include "app/menu.h"

#include <memory>
#include <string>

#include "app/app.h"
#include "framework/object.h"

namespace {

// One entry of the bar. A null menuName attaches the item to the bar itself (a menu); a
// null shortcut leaves the shortcut unset (the separators).
struct MenuEntry {
  const char* name;
  bool isQuit;
  bool autoEnable;
  const char* text;
  const char* shortcut;
  const char* menuName;
};

// A menu's row must stand before the rows that name it. For example, menu_Open names
// UntitledMenu2, which the first row has already put on the bar; with the two swapped, Constructor
// would throw.
constexpr MenuEntry kEntries[] = {
    {"UntitledMenu2", false, false, "ファイル", "", nullptr},
    {"menu_Open", false, true, "棋譜ファイル読み込み...", "Cmd+O", "UntitledMenu2"},
    {"UntitledSeparator0", false, true, "-", nullptr, "UntitledMenu2"},
    {"FileQuit", true, true, "終了", "Cmd+Q", "UntitledMenu2"},
    {"UntitledMenu0", false, false, "編集", "", nullptr},
    {"EditUndo", false, false, "取り消し", "Cmd+Z", "UntitledMenu0"},
    {"UntitledMenu1", false, false, "-", nullptr, "UntitledMenu0"},
    {"EditCut", false, false, "カット", "Cmd+X", "UntitledMenu0"},
    {"EditCopy", false, false, "コピー", "Cmd+C", "UntitledMenu0"},
    {"EditPaste", false, false, "ペースト", "Cmd+V", "UntitledMenu0"},
    {"EditClear", false, false, "クリア", "", "UntitledMenu0"},
    {"UntitledSeparator", false, true, "-", nullptr, "UntitledMenu0"},
    {"menu_all", false, true, "全てを選択", "Cmd+A", "UntitledMenu0"},
};

std::unique_ptr<Menu> _implicitInstance;

// Throws both when the application has no bar and when the lookup finds nothing, so a returned
// reference is never null.
MenuItem& barItem(std::string_view name) {
  MenuBar* bar = App::Instance().GetMenuBar();
  MenuItem* item = bar ? bar->_Lookup(name) : nullptr;
  if (!item) throw NilObjectException("no menu item " + std::string(name));
  return *item;
}

}  // namespace

void Menu::Constructor() {
  // Strictly in table order: each menu is complete before the next one begins.
  for (const MenuEntry& entry : kEntries) {
    std::unique_ptr<MenuItem> item =
        entry.isQuit ? std::make_unique<QuitMenuItem>() : std::make_unique<MenuItem>();
    item->Name = entry.name;
    item->AutoEnable = entry.autoEnable;
    item->SetText(entry.text);
    // An empty string is still passed on; only null skips the call.
    if (entry.shortcut) item->SetKeyboardShortcut(entry.shortcut);
    if (!entry.menuName) {
      Append(std::move(item));
    } else {
      MenuItem* menu = Child(entry.menuName);
      if (!menu) throw NilObjectException("no menu " + std::string(entry.menuName));
      menu->Append(std::move(item));
    }
  }
}

Menu& Menu::Instance() {
  if (!_implicitInstance) {
    _implicitInstance = std::make_unique<Menu>();
    _implicitInstance->Constructor();
  }
  return *_implicitInstance;
}

MenuItem& menu_Open() { return barItem("menu_Open"); }

MenuItem& menu_all() { return barItem("menu_all"); }
