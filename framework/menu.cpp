#include "framework/menu.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include "framework/application.h"
#include "framework/clipboard.h"
#include "framework/control.h"
#include "framework/editfield.h"
#include "framework/qt_text.h"
#include "framework/window.h"

namespace {

// The connections from Qt objects to each item, so that an item that goes before its Qt
// side (a bar dropped while a window built from it stays) is never reached again. Never
// destroyed: the program's bar is a static that may outlive any other static.
QHash<const MenuItem*, QList<QMetaObject::Connection>>& connectionsOf() {
  static auto* connections = new QHash<const MenuItem*, QList<QMetaObject::Connection>>;
  return *connections;
}

void remember(const MenuItem& item, QMetaObject::Connection connection) {
  connectionsOf()[&item].append(connection);
}

}  // namespace

MenuItem::MenuItem() = default;

MenuItem::~MenuItem() {
  const auto connections = connectionsOf().take(this);
  for (const auto& connection : connections) QObject::disconnect(connection);
}

void MenuItem::SetText(std::string_view text) {
  text_ = std::string(text);
}

void MenuItem::SetKeyboardShortcut(std::string_view shortcut) {
  shortcut_ = std::string(shortcut);
}

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
  children_.push_back(std::move(item));
  return *children_.back();
}

MenuItem* MenuItem::Child(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->Name == name) return child.get();
  }
  return nullptr;
}

MenuItem* MenuItem::Lookup(std::string_view name) {
  if (Name == name) return this;
  for (const auto& child : children_) {
    if (MenuItem* found = child->Lookup(name)) return found;
  }
  return nullptr;
}

MenuItem* MenuItem::Item(Integer index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

namespace {

// A shortcut text names the Mac's modifier keys; Qt's "Ctrl" is the command key there and
// the control key here, which is what a user of this platform expects for "Cmd".
QKeySequence keySequenceOf(std::string_view shortcut) {
  if (shortcut.empty()) return {};
  QString text = toQString(shortcut);
  text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
  text.replace(QStringLiteral("Command+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
  text.replace(QStringLiteral("Option+"), QStringLiteral("Alt+"), Qt::CaseInsensitive);
  return QKeySequence(text, QKeySequence::PortableText);
}

// A caption is shown as written: an ampersand is no mnemonic marker in these texts.
QString captionOf(const MenuItem& item) {
  return toQString(item.Text()).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool isMenu(const MenuItem& item) {
  return item.Count() > 0 || item.menu() != nullptr;
}

template <class F>
void forEachItemBelow(MenuItem& item, F&& f) {
  for (Integer i = 0; i < item.Count(); ++i) {
    MenuItem* child = item.Item(i);
    f(*child);
    forEachItemBelow(*child, f);
  }
}

// Forgets the Qt object when Qt destroys it first (the window goes, the bar stays).
void watchDestruction(MenuItem& item, QObject* object, bool isAction) {
  remember(item, QObject::connect(object, &QObject::destroyed, [&item, object, isAction] {
    if (isAction && item.action() == object) item.setAction(nullptr);
    if (!isAction && item.menu() == object) item.setMenu(nullptr);
  }));
}

bool isMenuWidget(const QWidget* widget) {
  return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget);
}

// The widget of each window that had the focus before its menu bar or a menu took it. Qt
// hands the focus to the menu bar while it switches from one open menu to the next, and
// while the bar is worked by keyboard; the menus still act on the field the user was in.
QHash<const QWidget*, QPointer<QWidget>>& focusBeforeMenus() {
  // The windows are destroyed at shutdown, before static destruction, so this outlives them.
  static QHash<const QWidget*, QPointer<QWidget>> widgets;
  return widgets;
}

void trackFocusBeforeMenus(QMainWindow* qt) {
  if (qt->property("vantorelleTracksFocus").toBool()) return;
  qt->setProperty("vantorelleTracksFocus", true);
  QObject::connect(qApp, &QApplication::focusChanged, qt, [qt](QWidget*, QWidget* now) {
    if (now && isMenuWidget(now)) return;
    if (now && now->window() == qt) focusBeforeMenus()[qt] = now;
    else focusBeforeMenus().remove(qt);
  });
  QObject::connect(qt, &QObject::destroyed, [qt] { focusBeforeMenus().remove(qt); });
}

RectControl* controlOfWidget(const Window& window, QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    for (Object* object : window.controls()) {
      auto* control = dynamic_cast<RectControl*>(object);
      if (control && control->widget() == widget) return control;
    }
  }
  return nullptr;
}

// The control that the menus act on: the focused one, or the one that had the focus when
// the menu bar took it.
RectControl* commandTarget(Window& window) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !isMenuWidget(focus)) return window.focusedControl();
  return controlOfWidget(window, focusBeforeMenus().value(window.mainWindow()));
}

MenuBar* barOf(Window& window) {
  if (MenuBar* bar = window.GetMenuBar()) return bar;
  Application* app = RuntimeGetAppObject();
  return app ? app->GetMenuBar() : nullptr;
}

// Shows the state of the last enabling pass on the actions of an open menu.
void showEnabledStates(MenuItem& menu) {
  forEachItemBelow(menu, [](MenuItem& item) {
    if (item.action() && !item.isSeparator() && !isMenu(item)) {
      item.action()->setEnabled(item.Enabled());
    }
  });
}

// A closed menu's actions stay enabled: a disabled action's shortcut would never fire, and
// whether a shortcut applies is decided when it is used.
void enableAllActions(MenuItem& menu) {
  forEachItemBelow(menu, [](MenuItem& item) {
    if (item.action()) item.action()->setEnabled(true);
  });
}

void fillMenu(Window& window, QMenu& qmenu, MenuItem& menu);

void installItem(Window& window, QMenu& qmenu, MenuItem& item) {
  if (item.isSeparator()) {
    QAction* separator = qmenu.addSeparator();
    item.setAction(separator);
    watchDestruction(item, separator, true);
    return;
  }
  if (item.Count() > 0) {
    QMenu* submenu = qmenu.addMenu(captionOf(item));
    item.setMenu(submenu);
    item.setAction(submenu->menuAction());
    watchDestruction(item, submenu, false);
    watchDestruction(item, submenu->menuAction(), true);
    fillMenu(window, *submenu, item);
    return;
  }
  QAction* action = qmenu.addAction(captionOf(item));
  action->setShortcut(keySequenceOf(item.KeyboardShortcut()));
  // Also on the window itself: a menu's shortcuts die with a hidden menu bar, and a window
  // without a visible bar still quits on Ctrl+Q.
  window.mainWindow()->addAction(action);
  item.setAction(action);
  watchDestruction(item, action, true);
  Window* target = &window;
  MenuItem* chosen = &item;
  remember(item, QObject::connect(action, &QAction::triggered, action, [target, chosen] {
    Dispatch([&] { ChooseMenuItem(*target, *chosen); });
  }));
}

void fillMenu(Window& window, QMenu& qmenu, MenuItem& menu) {
  for (Integer i = 0; i < menu.Count(); ++i) installItem(window, qmenu, *menu.Item(i));
}

// The standard edit items and what the focused field must allow for each.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear };
struct StandardEditItem {
  std::string_view name;
  EditCommand command;
};
constexpr StandardEditItem kStandardEditItems[] = {
    {"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},
    {"EditCopy", EditCommand::Copy},   {"EditPaste", EditCommand::Paste},
    {"EditClear", EditCommand::Clear},
};

bool applies(EditField& field, EditCommand command) {
  const bool selected = field.SelLength() > 0;
  const bool writable = !field.ReadOnly();
  switch (command) {
    case EditCommand::Undo:
      return field.CanUndo();
    case EditCommand::Cut:
    case EditCommand::Clear:
      return selected && writable;
    case EditCommand::Copy:
      return selected;
    case EditCommand::Paste:
      return writable && Clipboard().TextAvailable();
  }
  return false;
}

void perform(EditField& field, EditCommand command) {
  switch (command) {
    case EditCommand::Undo: field.Undo(); break;
    case EditCommand::Cut: field.Cut(); break;
    case EditCommand::Copy: field.Copy(); break;
    case EditCommand::Paste: field.Paste(); break;
    case EditCommand::Clear: field.Clear(); break;
  }
}

}  // namespace

void InstallMenuBar(Window& window, MenuBar& bar) {
  QMenuBar* qbar = window.mainWindow()->menuBar();
  qbar->clear();
  trackFocusBeforeMenus(window.mainWindow());
  for (Integer i = 0; i < bar.Count(); ++i) {
    MenuItem& menu = *bar.Item(i);
    if (menu.isSeparator()) {
      menu.setAction(qbar->addSeparator());
      watchDestruction(menu, menu.action(), true);
      continue;
    }
    QMenu* qmenu = qbar->addMenu(captionOf(menu));
    menu.setMenu(qmenu);
    menu.setAction(qmenu->menuAction());
    watchDestruction(menu, qmenu, false);
    watchDestruction(menu, qmenu->menuAction(), true);
    fillMenu(window, *qmenu, menu);

    Window* target = &window;
    MenuItem* shown = &menu;
    remember(menu, QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [target, shown] {
      Dispatch([&] {
        RunEnableMenuItems(*target);
        showEnabledStates(*shown);
      });
    }));
    remember(menu, QObject::connect(qmenu, &QMenu::aboutToHide, qmenu, [shown] {
      Dispatch([&] { enableAllActions(*shown); });
    }));
  }
}

void RunEnableMenuItems(Window& window) {
  MenuBar* bar = barOf(window);
  if (!bar) return;
  // The menus themselves stay as built: only commands follow AutoEnable.
  forEachItemBelow(*bar, [](MenuItem& item) {
    if (!isMenu(item) && !item.isSeparator()) item.SetEnabled(item.AutoEnable);
  });
  if (Application* app = RuntimeGetAppObject()) app->EnableMenuItems();
  window.EnableMenuItems();
  RectControl* focused = commandTarget(window);
  if (focused) focused->EnableMenuItems();
  if (auto* field = dynamic_cast<EditField*>(focused)) {
    for (const auto& standard : kStandardEditItems) {
      MenuItem* item = bar->_Lookup(standard.name);
      if (item && applies(*field, standard.command)) item->Enable();
    }
  }
}

bool ChooseMenuItem(Window& window, MenuItem& item) {
  RunEnableMenuItems(window);
  if (!item.Enabled()) return false;
  RectControl* focused = commandTarget(window);
  if (focused) {
    if (focused->handleMenuItem(item.Name).value_or(false)) return true;
  }
  if (window.handleMenuItem(item.Name).value_or(false)) return true;
  if (item.isQuitItem()) {
    Quit(0);
    return true;
  }
  if (auto* field = dynamic_cast<EditField*>(focused)) {
    for (const auto& standard : kStandardEditItems) {
      if (item.Name == standard.name) {
        perform(*field, standard.command);
        break;
      }
    }
  }
  return true;
}
