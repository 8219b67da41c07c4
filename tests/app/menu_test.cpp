// The menu bar: its items, their shortcuts, the enabling pass and what choosing an item does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu.h"
#include "framework/application.h"
#include "framework/control.h"
#include "framework/runtime.h"
#include "mainwindow/edit_support.h"
#include "mainwindow/main_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/program_fixture.h"

namespace {

// Decodes the string as UTF-8, so the Japanese captions and edit texts in the tables compare with
// Qt's strings character for character.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Tests on the real window. They prepare a state with focus() and setField(), run the enabling
// pass or choose an item, then compare the MenuItem, its QAction or the field.
class MenuBarTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    activateWindowWithEmptyClipboard();
  }
  void TearDown() override {
    // The shutdown with a focused field is a test of its own (QuitWithTheFieldFocused...).
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    // Comes after the focus is cleared, so the ordinary teardown does not meet a focused field.
    ProgramTest::TearDown();
  }

  allEditfield& field() { return ControlByName<allEditfield>(window(), "EditField1"); }
  // The cast is unchecked: it relies on the field's widget really being a QLineEdit. It serves the
  // typing of keys straight into the field.
  QLineEdit& lineEdit() { return *static_cast<QLineEdit*>(field().widget()); }
  MenuItem& item(std::string_view name) {
    MenuItem* found = Menu::Instance()._Lookup(name);
    // _Lookup gives null for an unknown name; throwing fails the test with that name in the
    // message instead of dereferencing null.
    if (!found) throw std::runtime_error("no item " + std::string(name));
    return *found;
  }
  // Gives the keyboard focus to the widget, or takes it from every widget for nullptr.
  void focus(QWidget* widget) {
    if (widget) {
      widget->setFocus(Qt::OtherFocusReason);
      // Focus may arrive through the event loop, so it is awaited for up to 2000 ms. The ASSERT
      // macros return from the function they stand in, which is why this helper has to return
      // void.
      ASSERT_TRUE(support::RunEventLoopUntil([&] { return widget->hasFocus(); }, 2000));
    } else if (QWidget* current = QApplication::focusWidget()) {
      current->clearFocus();
      ASSERT_EQ(QApplication::focusWidget(), nullptr);
    }
  }
  // A key press as the user makes it: to whatever has the focus.
  void press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    // Control is always held: press(Qt::Key_O) is Ctrl+O. With no focused widget the key goes to
    // the main window, so the "nothing" case still exercises the shortcut.
    QTest::keyClick(target ? target : window().mainWindow(), key, Qt::ControlModifier);
  }
  // Start and length count bytes, not characters. The text goes in first because replacing it
  // would lose a selection made earlier. For example, ("f5xxd3", 2, 2) selects "xx".
  void setField(const std::string& text, Integer selStart, Integer selLength) {
    field().SetText(text);
    field().SetSelStart(selStart);
    field().SetSelLength(selLength);
  }
};

// One row of a menu. A text of "-" means a separator, and an empty shortcut means the item must
// have none.
struct ExpectedItem {
  const char* name;
  const char* text;
  const char* shortcut;
  bool autoEnable;
  bool quit;
};

struct ExpectedMenu {
  const char* name;
  const char* text;
  std::vector<ExpectedItem> items;
};

// Order matters: entry m is compared with bar.Item(m) and with the m-th Qt action. An item added
// to the program needs its row at the same place here, and the counts in the next test change with
// it.
const std::vector<ExpectedMenu> kExpectedBar = {
    {"UntitledMenu2",
     "ファイル",
     {
         {"menu_Open", "棋譜ファイル読み込み...", "Cmd+O", true, false},
         {"UntitledSeparator0", "-", "", true, false},
         {"FileQuit", "終了", "Cmd+Q", true, true},
     }},
    {"UntitledMenu0",
     "編集",
     {
         {"EditUndo", "取り消し", "Cmd+Z", false, false},
         {"UntitledMenu1", "-", "", false, false},
         {"EditCut", "カット", "Cmd+X", false, false},
         {"EditCopy", "コピー", "Cmd+C", false, false},
         {"EditPaste", "ペースト", "Cmd+V", false, false},
         {"EditClear", "クリア", "", false, false},
         {"UntitledSeparator", "-", "", true, false},
         {"menu_all", "全てを選択", "Cmd+A", true, false},
     }},
};

TEST_F(MenuBarTest, BarHoldsExactlyTheTableInOrderOnScreenToo) {
  Menu& bar = Menu::Instance();
  // Addresses are compared: application and window must share one bar object, not hold equal
  // copies.
  EXPECT_EQ(App::Instance().GetMenuBar(), &bar);
  EXPECT_EQ(window().GetMenuBar(), &bar);

  // The sizes are asserted, not just expected, because the loops below index both bars by the
  // table's length.
  ASSERT_EQ(bar.Count(), static_cast<Integer>(kExpectedBar.size()));
  const QList<QAction*> qtMenus = window().mainWindow()->menuBar()->actions();
  ASSERT_EQ(qtMenus.size(), static_cast<qsizetype>(kExpectedBar.size()));
  for (std::size_t m = 0; m < kExpectedBar.size(); ++m) {
    const ExpectedMenu& expected = kExpectedBar[m];
    SCOPED_TRACE(expected.name);
    MenuItem& menu = *bar.Item(static_cast<Integer>(m));
    EXPECT_EQ(menu.Name, expected.name);
    EXPECT_EQ(menu.Text(), expected.text);
    EXPECT_EQ(menu.KeyboardShortcut(), "");
    EXPECT_FALSE(menu.AutoEnable);
    EXPECT_EQ(qtMenus[static_cast<qsizetype>(m)]->text(), q(expected.text));

    QMenu* qtMenu = qtMenus[static_cast<qsizetype>(m)]->menu();
    ASSERT_NE(qtMenu, nullptr);
    ASSERT_EQ(menu.Count(), static_cast<Integer>(expected.items.size()));
    ASSERT_EQ(qtMenu->actions().size(), static_cast<qsizetype>(expected.items.size()));
    for (std::size_t i = 0; i < expected.items.size(); ++i) {
      const ExpectedItem& want = expected.items[i];
      SCOPED_TRACE(want.name);
      MenuItem& got = *menu.Item(static_cast<Integer>(i));
      EXPECT_EQ(got.Name, want.name);
      EXPECT_EQ(got.Text(), want.text);
      EXPECT_EQ(got.KeyboardShortcut(), want.shortcut);
      EXPECT_EQ(got.AutoEnable, want.autoEnable);
      EXPECT_EQ(got.isQuitItem(), want.quit);
      EXPECT_EQ(got.Count(), 0);

      QAction* action = qtMenu->actions()[static_cast<qsizetype>(i)];
      // Wrapped in std::string so that characters are compared; two const char* would compare
      // addresses. A separator has no caption or key worth checking, so the rest is skipped.
      if (std::string(want.text) == "-") {
        EXPECT_TRUE(action->isSeparator());
        continue;
      }
      EXPECT_EQ(action->text(), q(want.text));
      // "Cmd+" is the platform's command key: Ctrl here.
      QString shortcut = QString::fromUtf8(want.shortcut).replace("Cmd+", "Ctrl+");
      // "Cmd+O" has become "Ctrl+O" here. An empty text makes an empty key sequence, so items
      // without a shortcut are checked for having none.
      EXPECT_EQ(action->shortcut(), QKeySequence(shortcut));
    }
  }
}

TEST_F(MenuBarTest, SecondCallOfMenuReturnsTheSameBarAndBuildsNothing) {
  Menu& first = Menu::Instance();
  Menu& second = Menu::Instance();
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(second.Count(), 2);
  // Separators count too: 3 is two items and one separator, and the 8 below is six items and two
  // separators.
  EXPECT_EQ(second.Item(0)->Count(), 3);
  EXPECT_EQ(second.Item(1)->Count(), 8);
  EXPECT_EQ(&menu_Open(), second._Lookup("menu_Open"));
  EXPECT_EQ(&menu_all(), second._Lookup("menu_all"));
}

// Where the keyboard focus is when the user reaches for the File menu.
struct FocusCase {
  const char* name;
  const char* control;  // nullptr: no control has the focus
};
// Shared by the dialog test and the quit test, so a case added here runs in both.
const FocusCase kFocusCases[] = {
    {"input field", "EditField1"},
    {"record list", "ListBox1"},
    {"nothing", nullptr},
};

TEST_F(MenuBarTest, ReadRecordFileRunsTheDialogWhateverHasTheFocus) {
  for (const FocusCase& where : kFocusCases) {
    SCOPED_TRACE(where.name);
    focus(where.control ? ControlByName<RectControl>(window(), where.control).widget() : nullptr);

    int before = fake::OpenDialogCount();
    // Queued before the choice because the dialog is answered while the item's action runs. The
    // empty optional stands for Cancel, so no file is read.
    fake::QueueOpenDialogResult(std::nullopt);
    EXPECT_TRUE(ChooseMenuItem(window(), menu_Open()));
    EXPECT_EQ(fake::OpenDialogCount(), before + 1) << "chosen from the menu";
    EXPECT_EQ(fake::LastOpenDialogTypes(), "text");

    // The count is taken afresh, since the menu choice above has already raised it by one.
    before = fake::OpenDialogCount();
    fake::QueueOpenDialogResult(std::nullopt);
    press(Qt::Key_O);
    EXPECT_EQ(fake::OpenDialogCount(), before + 1) << "Ctrl+O";
  }
}

TEST_F(MenuBarTest, QuitItemAndCtrlQQuitWithStatusZero) {
  std::size_t before = fake::QuitRequests().size();
  EXPECT_TRUE(ChooseMenuItem(window(), item("FileQuit")));
  // Asserted because back() on an empty vector is undefined. The fake platform notes the request
  // and the program keeps running, so the loop below can ask again for each focus case.
  ASSERT_EQ(fake::QuitRequests().size(), before + 1);
  EXPECT_EQ(fake::QuitRequests().back(), 0);

  for (const FocusCase& where : kFocusCases) {
    SCOPED_TRACE(where.name);
    focus(where.control ? ControlByName<RectControl>(window(), where.control).widget() : nullptr);
    before = fake::QuitRequests().size();
    press(Qt::Key_Q);
    ASSERT_EQ(fake::QuitRequests().size(), before + 1);
    EXPECT_EQ(fake::QuitRequests().back(), 0);
  }
}

TEST_F(MenuBarTest, SelectAllIsEnabledExactlyWhenTheFocusedFieldHoldsText) {
  focus(field().widget());
  QMenu* editMenu = item("UntitledMenu0").menu();
  ASSERT_NE(editMenu, nullptr);
  QAction* selectAll = item("menu_all").action();

  setField("", 0, 0);
  RunEnableMenuItems(window());
  EXPECT_FALSE(menu_all().Enabled());
  // Choosing a disabled item must report false, not act.
  EXPECT_FALSE(ChooseMenuItem(window(), menu_all()));
  // The open menu shows the item greyed; once closed its shortcut is live again.
  editMenu->popup(window().mainWindow()->geometry().center());
  ASSERT_TRUE(support::RunEventLoopUntil([&] { return editMenu->isVisible(); }, 2000));
  EXPECT_FALSE(selectAll->isEnabled());
  editMenu->hide();
  // Qt ignores the shortcut of a disabled action. If the action stayed greyed after closing,
  // Ctrl+A would be dead even once the field holds text again.
  EXPECT_TRUE(selectAll->isEnabled());

  // Three bytes for each Japanese character.
  setField("黒白黒白", 3, 0);
  RunEnableMenuItems(window());
  EXPECT_TRUE(menu_all().Enabled());
  // The caret stood at byte 3, after the first character. Selecting all must move the start back
  // to 0 and span 4 characters x 3 bytes = 12.
  EXPECT_TRUE(ChooseMenuItem(window(), menu_all()));
  EXPECT_EQ(field().SelStart(), 0);
  EXPECT_EQ(field().SelLength(), 12);
  EXPECT_EQ(field().SelText(), "黒白黒白");

  setField("f5f6", 1, 0);
  press(Qt::Key_A);
  EXPECT_EQ(field().SelStart(), 0);
  EXPECT_EQ(field().SelLength(), 4);

  // Without the focus the field leaves the item to the bar, where it is always enabled.
  focus(ControlByName<RectControl>(window(), "ListBox1").widget());
  // The same empty text that disabled the item at the top of this test; this time just the focus
  // differs, and the item must be enabled.
  setField("", 0, 0);
  RunEnableMenuItems(window());
  EXPECT_TRUE(menu_all().Enabled());
}

TEST_F(MenuBarTest, ReadRecordFileIsEnabledWhateverTheState) {
  // Switched off first, so that the pass has to switch it on. The second round does the same
  // through the application's own handler.
  menu_Open().SetEnabled(false);
  RunEnableMenuItems(window());
  EXPECT_TRUE(menu_Open().Enabled());
  menu_Open().SetEnabled(false);
  App::Instance().EnableMenuItems();
  EXPECT_TRUE(menu_Open().Enabled());
}

// Where the focus is: in the input field, in the record list, or on the menu bar, which Qt
// gives it while it switches from one open menu to the next.
enum class Focus { Field, List, MenuBar };

// What the standard edit items offer for the focused field.
struct EditState {
  const char* name;
  Focus focus;
  const char* text;
  Integer selStart;
  Integer selLength;
  bool readOnly;
  // No value means the clipboard is cleared before the pass.
  std::optional<std::string> clipboard;
  bool typed;  // a key was typed, so there is something to undo
  bool undo, cut, copy, paste, clear;
};

// Undo is expected just in the rows that type a key: setting the text from code leaves nothing to
// undo. A read-only field still offers copy, but neither cut, paste nor clear, even with text on
// the clipboard.
const EditState kEditStates[] = {
    {"empty field, empty clipboard", Focus::Field, "", 0, 0, false, std::nullopt, false,
     false, false, false, false, false},
    {"selection, text on the clipboard", Focus::Field, "f5f6", 0, 2, false, "d3", false,
     false, true, true, true, true},
    {"selection in a read-only field", Focus::Field, "f5f6", 0, 2, true, "d3", false,
     false, false, true, false, false},
    {"caret only, text on the clipboard", Focus::Field, "f5f6", 2, 0, false, "d3", false,
     false, false, false, true, false},
    {"after typing", Focus::Field, "f5", 2, 0, false, std::nullopt, true,
     true, false, false, false, false},
    {"field without the focus", Focus::List, "f5f6", 0, 2, false, "d3", false,
     false, false, false, false, false},
    {"menu bar holding the field's focus", Focus::MenuBar, "f5f6", 0, 2, false, "d3", true,
     true, true, true, true, true},
};

TEST_F(MenuBarTest, StandardEditItemsFollowTheFocusedField) {
  for (const EditState& state : kEditStates) {
    SCOPED_TRACE(state.name);
    // The focus first: a line edit drops its selection when it loses the focus.
    focus(state.focus == Focus::List ? ControlByName<RectControl>(window(), "ListBox1").widget()
                                     : field().widget());
    // An earlier row may have left the field read-only, and a read-only line edit ignores typed
    // keys.
    field().SetReadOnly(false);
    field().SetText(state.text);
    // Typed before the selection is set, as a key would replace selected text. With "f5f6" the
    // field then holds "f5f6x", and selecting 0, 2 covers "f5".
    if (state.typed) QTest::keyClick(&lineEdit(), Qt::Key_X);
    field().SetSelStart(state.selStart);
    field().SetSelLength(state.selLength);
    field().SetReadOnly(state.readOnly);
    if (state.clipboard) QGuiApplication::clipboard()->setText(q(*state.clipboard));
    else QGuiApplication::clipboard()->clear();
    if (state.focus == Focus::MenuBar) {
      // Moved last, when text, selection and clipboard are in place: the items must go on
      // following the field although the bar now has the focus.
      window().mainWindow()->menuBar()->setFocus(Qt::NoFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), window().mainWindow()->menuBar());
    }

    RunEnableMenuItems(window());
    EXPECT_EQ(item("EditUndo").Enabled(), state.undo) << "取り消し";
    EXPECT_EQ(item("EditCut").Enabled(), state.cut) << "カット";
    EXPECT_EQ(item("EditCopy").Enabled(), state.copy) << "コピー";
    EXPECT_EQ(item("EditPaste").Enabled(), state.paste) << "ペースト";
    EXPECT_EQ(item("EditClear").Enabled(), state.clear) << "クリア";
  }
  field().SetReadOnly(false);
}

// What each standard edit item does to the focused field and the clipboard.
struct EditAction {
  const char* item;
  const char* text;
  Integer selStart;
  Integer selLength;
  const char* clipboardBefore;
  const char* textAfter;
  const char* clipboardAfter;
};

// The clipboard starts empty for cut and copy, so "黒" can come only from the action; its selection
// length is 3 because the character takes three bytes. Clear starts with "c4" and must leave it
// there, which tells it from cut.
const EditAction kEditActions[] = {
    {"EditCut", "f5黒d3", 2, 3, "", "f5d3", "黒"},
    {"EditCopy", "f5黒d3", 2, 3, "", "f5黒d3", "黒"},
    {"EditPaste", "f5d3", 2, 0, "f6", "f5f6d3", "f6"},
    {"EditPaste", "f5xxd3", 2, 2, "f6", "f5f6d3", "f6"},
    {"EditClear", "f5f6d3", 2, 2, "c4", "f5d3", "c4"},
};

TEST_F(MenuBarTest, StandardEditItemsActOnTheFocusedField) {
  focus(field().widget());
  for (const EditAction& action : kEditActions) {
    SCOPED_TRACE(std::string(action.item) + " on " + action.text);
    setField(action.text, action.selStart, action.selLength);
    QGuiApplication::clipboard()->setText(q(action.clipboardBefore));
    EXPECT_TRUE(ChooseMenuItem(window(), item(action.item)));
    EXPECT_EQ(field().Text(), action.textAfter);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), q(action.clipboardAfter));
  }

  setField("f5", 2, 0);
  // A real key press creates the undo step. Undo must take back this "x" alone and leave the "f5"
  // that was set from code.
  QTest::keyClick(&lineEdit(), Qt::Key_X);
  ASSERT_EQ(field().Text(), "f5x");
  EXPECT_TRUE(ChooseMenuItem(window(), item("EditUndo")));
  EXPECT_EQ(field().Text(), "f5");
}

TEST_F(MenuBarTest, QuitWithTheFieldFocusedShutsDownWithStatusZero) {
  focus(field().widget());
  press(Qt::Key_Q);
  // Compares the whole list, so a second quit request would fail as well as a status other than 0.
  ASSERT_EQ(fake::QuitRequests(), std::vector<Integer>{0});
  // The shutdown destroys the window while the field still has the focus.
  EXPECT_EQ(RuntimeExit(), 0);
}

}  // namespace
