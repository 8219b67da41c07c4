#pragma once
// The menu bar and its items, built in code. An item's shortcut text "Cmd+O" means the
// platform's command key: Ctrl+O here.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/object.h"

class QAction;
class QMenu;
class QMenuBar;
class Window;

class MenuItem : public Object {
 public:
  MenuItem();
  ~MenuItem() override;
  std::string_view className() const override { return "MenuItem"; }

  std::string Name;
  bool AutoEnable = false;
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  const std::string& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(std::string_view shortcut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void Enable() { enabled_ = true; }
  bool isSeparator() const { return text_ == "-"; }

  // Appends an item; this item owns it.
  MenuItem& Append(std::unique_ptr<MenuItem> item);
  // The direct child of that Name, or nullptr.
  MenuItem* Child(std::string_view name) const;
  // This item or any item below it of that Name, or nullptr.
  MenuItem* Lookup(std::string_view name);
  Integer Count() const { return static_cast<Integer>(children_.size()); }
  MenuItem* Item(Integer index) const;

  // Quit items run the framework's quit action when chosen.
  virtual bool isQuitItem() const { return false; }

  // The framework's own.
  QAction* action() const { return action_; }
  void setAction(QAction* action) { action_ = action; }
  QMenu* menu() const { return menu_; }
  void setMenu(QMenu* menu) { menu_ = menu; }

 private:
  std::string text_;
  std::string shortcut_;
  bool enabled_ = true;
  std::vector<std::unique_ptr<MenuItem>> children_;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
};

class QuitMenuItem : public MenuItem {
 public:
  std::string_view className() const override { return "QuitMenuItem"; }
  bool isQuitItem() const override { return true; }
};

// The menu bar: its items are the menus.
class MenuBar : public MenuItem {
 public:
  std::string_view className() const override { return "MenuBar"; }
  // The item of that Name anywhere in the bar (the framework's search of the item tree).
  MenuItem* _Lookup(std::string_view name) { return Lookup(name); }
};

// Builds the window's Qt menu bar from the items (called when a window gets its bar).
void InstallMenuBar(Window& window, MenuBar& bar);
// Runs the enabling pass: every item takes its AutoEnable state, then the application's,
// the window's and the focused control's EnableMenuItems run, then the standard edit items
// follow the focused field.
void RunEnableMenuItems(Window& window);
// Chooses the item as the user would (after the enabling pass); false when it is disabled.
bool ChooseMenuItem(Window& window, MenuItem& item);
