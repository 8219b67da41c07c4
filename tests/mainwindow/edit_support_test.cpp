// The input field's edit support: focus tracking, "全てを選択" and the contextual menu.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QPoint>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu.h"
#include "framework/clipboard.h"
#include "framework/runtime.h"
#include "mainwindow/edit_support.h"
#include "mainwindow/main_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/program_fixture.h"

namespace {

using Rows = std::vector<std::string>;

class EditSupportTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    activateWindowWithEmptyClipboard();
    // The menu records what it offers and picks the row the test names.
    fake::SetContextMenuChooser([this](const Rows& rows) -> std::optional<std::string> {
      offered_.push_back(rows);
      return choice_;
    });
  }
  void TearDown() override {
    fake::SetContextMenuChooser(nullptr);
    // The shutdown with a focused field is a test of its own (QuitWithTheFieldFocused...).
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    ProgramTest::TearDown();
  }

  allEditfield& field() { return ControlByName<allEditfield>(window(), "EditField1"); }
  EditCMenu& menu() { return ControlByName<EditCMenu>(window(), "EditCMenu1"); }
  QLineEdit& lineEdit() { return *static_cast<QLineEdit*>(field().widget()); }

  void setField(const std::string& text, Integer selStart, Integer selLength, bool readOnly) {
    field().SetReadOnly(false);
    field().SetText(text);
    field().SetSelStart(selStart);
    field().SetSelLength(selLength);
    field().SetReadOnly(readOnly);
  }
  void setClipboard(const std::optional<std::string>& text) {
    if (text) QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    else QGuiApplication::clipboard()->clear();
  }
  // A click in the input field, as the user makes it.
  void click(Qt::MouseButton button) {
    QTest::mouseClick(&lineEdit(), button, Qt::NoModifier, QPoint(5, lineEdit().height() / 2));
  }

  std::vector<Rows> offered_;
  std::optional<std::string> choice_;
};

struct RowsCase {
  const char* name;
  const char* text;
  Integer selStart;
  Integer selLength;
  bool readOnly;
  std::optional<std::string> clipboard;
  Rows rows;
};

const RowsCase kRowsCases[] = {
    {"writable, selection, text on the clipboard", "f5f6d3", 2, 2, false, "c4",
     {"カット", "コピー", "ペースト", "クリア", "-", "全てを選択"}},
    {"writable, selection, empty clipboard", "f5f6d3", 2, 2, false, std::nullopt,
     {"カット", "コピー", "クリア", "-", "全てを選択"}},
    {"writable, text, caret only, empty clipboard", "f5f6", 2, 0, false, std::nullopt,
     {"全てを選択"}},
    {"writable, text, caret only, text on the clipboard", "f5f6", 2, 0, false, "c4",
     {"ペースト", "-", "全てを選択"}},
    {"writable, empty, text on the clipboard", "", 0, 0, false, "c4", {"ペースト"}},
    {"writable, empty, empty clipboard", "", 0, 0, false, std::nullopt, {}},
    {"read-only, selection, text on the clipboard", "f5f6", 0, 2, true, "c4",
     {"コピー", "-", "全てを選択"}},
    {"read-only, text, caret only", "f5f6", 1, 0, true, "c4", {"全てを選択"}},
    {"read-only, empty", "", 0, 0, true, "c4", {}},
};

TEST_F(EditSupportTest, ContextMenuOffersTheRowsThatApply) {
  for (const RowsCase& c : kRowsCases) {
    SCOPED_TRACE(c.name);
    setField(c.text, c.selStart, c.selLength, c.readOnly);
    setClipboard(c.clipboard);
    offered_.clear();
    click(Qt::RightButton);
    ASSERT_EQ(offered_.size(), 1u) << "one menu per contextual-menu click";
    EXPECT_EQ(offered_[0], c.rows);
    EXPECT_EQ(menu().CMEditfield, &field());
    // The click was the menu's: the field keeps its text and selection.
    EXPECT_EQ(field().Text(), c.text);
    EXPECT_EQ(field().SelStart(), c.selStart);
    EXPECT_EQ(field().SelLength(), c.selLength);
  }
}

TEST_F(EditSupportTest, OrdinaryClickOpensNoMenuAndIsLeftToTheField) {
  setField("f5f6d3", 0, 6, false);
  click(Qt::LeftButton);
  EXPECT_TRUE(offered_.empty());
  // The field placed its caret as for any click.
  EXPECT_EQ(field().SelLength(), 0);
  EXPECT_FALSE(global::MG_EditMenu(field(), menu())) << "outside a mouse-down";
  EXPECT_TRUE(offered_.empty());
}

struct RowAction {
  const char* row;
  const char* text;
  Integer selStart;
  Integer selLength;
  std::optional<std::string> clipboard;
  const char* textAfter;
  Integer selStartAfter;
  Integer selLengthAfter;
  std::optional<std::string> clipboardAfter;
};

const RowAction kRowActions[] = {
    // Exactly the selection goes to the clipboard; the rest of the text stays.
    {"カット", "f5f6d3", 2, 2, std::nullopt, "f5d3", 2, 0, "f6"},
    {"カット", "黒白黒", 3, 3, "c4", "黒黒", 3, 0, "白"},
    {"コピー", "f5白d3", 2, 3, std::nullopt, "f5白d3", 2, 3, "白"},
    // The caret ends at the end of the whole text, not after the pasted part.
    {"ペースト", "f5d3", 2, 0, "f6", "f5f6d3", 6, 0, "f6"},
    {"ペースト", "f5xxd3", 2, 2, "黒", "f5黒d3", 7, 0, "黒"},
    // The whole text goes, not only the selection.
    {"クリア", "f5f6d3", 2, 2, "c4", "", 0, 0, "c4"},
    // Three bytes for each Japanese character.
    {"全てを選択", "黒白黒白", 3, 0, std::nullopt, "黒白黒白", 0, 12, std::nullopt},
    {"全てを選択", "f5f6", 4, 0, std::nullopt, "f5f6", 0, 4, std::nullopt},
};

TEST_F(EditSupportTest, ChosenRowActsOnTheFieldAndTheClipboard) {
  for (const RowAction& a : kRowActions) {
    SCOPED_TRACE(std::string(a.row) + " on " + a.text);
    setField(a.text, a.selStart, a.selLength, false);
    setClipboard(a.clipboard);
    offered_.clear();
    choice_ = a.row;
    click(Qt::RightButton);
    ASSERT_EQ(offered_.size(), 1u);
    ASSERT_NE(std::find(offered_[0].begin(), offered_[0].end(), a.row), offered_[0].end())
        << "the menu offers the row";
    EXPECT_EQ(field().Text(), a.textAfter);
    EXPECT_EQ(field().SelStart(), a.selStartAfter);
    EXPECT_EQ(field().SelLength(), a.selLengthAfter);
    EXPECT_EQ(Clipboard().TextAvailable(), a.clipboardAfter.has_value());
    if (a.clipboardAfter) {
      EXPECT_EQ(Clipboard().Text(), *a.clipboardAfter);
    }
  }
}

TEST_F(EditSupportTest, RowsOutsideTheirMenuActAsTheirActionSays) {
  menu().CMEditfield = &field();

  // Copy with nothing selected takes the whole text.
  setField("f5f6", 2, 0, false);
  setClipboard(std::nullopt);
  menu().Action("コピー");
  EXPECT_EQ(Clipboard().Text(), "f5f6");

  // Clear leaves a read-only field alone.
  setField("f5f6", 0, 4, true);
  menu().Action("クリア");
  EXPECT_EQ(field().Text(), "f5f6");

  // Rows are told apart byte for byte, case included.
  setField("f5f6", 0, 4, false);
  setClipboard("c4");
  for (const char* other : {"", "ペースト ", "Paste", "全てを選択-"}) menu().Action(other);
  EXPECT_EQ(field().Text(), "f5f6");
  EXPECT_EQ(field().SelLength(), 4);
  EXPECT_EQ(Clipboard().Text(), "c4");
}

TEST_F(EditSupportTest, FocusDecidesWhetherTheFieldSetsSelectAll) {
  EXPECT_FALSE(field().sentaku) << "false from creation until the field gets the focus";
  QWidget* list = ControlByName<RectControl>(window(), "ListBox1").widget();

  lineEdit().setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(support::RunEventLoopUntil([&] { return lineEdit().hasFocus(); }, 2000));
  EXPECT_TRUE(field().sentaku);
  setField("", 0, 0, false);
  field().EnableMenuItems();
  EXPECT_FALSE(menu_all().Enabled());
  setField("黒", 0, 0, false);
  field().EnableMenuItems();
  EXPECT_TRUE(menu_all().Enabled());

  list->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(support::RunEventLoopUntil([&] { return list->hasFocus(); }, 2000));
  EXPECT_FALSE(field().sentaku);
  // Without the focus the item keeps whatever the bar gave it, either way.
  for (bool state : {false, true}) {
    menu_all().SetEnabled(state);
    setField(state ? "" : "f5", 0, 0, false);
    field().EnableMenuItems();
    EXPECT_EQ(menu_all().Enabled(), state);
  }
}

}  // namespace
