/*
 * Runs the edit field's focus tracking and its context menu. A context click goes from the
 * window's handler to MG_EditMenu, which rebuilds the rows to suit the field's selection, text and
 * read-only state, stores the field in the menu and opens it. Action then applies the chosen row
 * to that stored field, matching it by its text, so the row strings must be identical in both
 * places.
 */
#include "mainwindow/edit_support.h"

#include <variant>

#include "app/menu.h"
#include "framework/clipboard.h"
#include "framework/core/byte_string.h"
#include "framework/core/class_tables.h"
#include "framework/runtime.h"
#include "mainwindow/main_window.h"

// --- allEditfield ---

const PropertyTable& allEditfield::properties() const {
  return AllEditfieldProperties();
}

void allEditfield::assignProperty(std::size_t id, const PropertyValue& value) {
  if (id == AllEditfieldProperties().firstOwnId()) {
    // A value that holds no bool leaves sentaku as it was, yet the id still counts as handled and
    // never reaches EditField.
    if (const bool* focused = std::get_if<bool>(&value)) sentaku = *focused;
    return;
  }
  EditField::assignProperty(id, value);
}

void allEditfield::GotFocus() {
  // Set before the event, so a myGotFocus handler already sees the new state.
  sentaku = true;
  raiseEvent("myGotFocus");
}

void allEditfield::LostFocus() {
  sentaku = false;
  raiseEvent("myLostFocus");
}

void allEditfield::EnableMenuItems() {
  // Without the focus the field leaves "全てを選択" to the menu bar.
  if (!sentaku) return;
  menu_all().SetEnabled(LenB(Text()) >= 1);
}

bool allEditfield::_menu_all_Action() {
  SetSelStart(0);
  SetSelLength(LenB(Text()));
  return false;
}

// --- EditCMenu ---

const PropertyTable& EditCMenu::properties() const {
  return EditCMenuProperties();
}

void EditCMenu::Action(const std::string& text) {
  if (!CMEditfield) return;
  EditField& field = *CMEditfield;
  if (text == "コピー") {
    Clipboard clipboard;
    // With nothing selected, the whole text is copied.
    clipboard.SetText(field.SelLength() > 0 ? field.SelText() : field.Text());
    clipboard.Close();
  } else if (text == "カット") {
    Clipboard clipboard;
    // The selection must reach the clipboard before the next line replaces it with nothing.
    clipboard.SetText(field.SelText());
    field.SetSelText("");
    clipboard.Close();
  } else if (text == "ペースト") {
    Clipboard clipboard;
    field.SetSelText(clipboard.Text());
    // The caret goes to the end of the whole text, not to the end of the pasted part.
    field.SetSelStart(LenB(field.Text()));
    clipboard.Close();
  } else if (text == "クリア") {
    if (!field.ReadOnly()) field.SetText("");
  } else if (text == "全てを選択") {
    field.SetSelStart(0);
    field.SetSelLength(LenB(field.Text()));
  }
}

// --- global ---

bool global::MG_EditMenu(EditField& field, EditCMenu& menu) {
  // Any other click returns false and leaves the menu's rows and stored field untouched.
  if (!IsCMMClick()) return false;
  menu.DeleteAllRows();
  bool anyRow = false;
  if (field.SelLength() > 0) {
    if (!field.ReadOnly()) menu.AddRow("カット");
    menu.AddRow("コピー");
    anyRow = true;
  }
  if (!field.ReadOnly()) {
    // Only a writable field asks the clipboard.
    Clipboard clipboard;
    if (clipboard.TextAvailable()) {
      menu.AddRow("ペースト");
      anyRow = true;
    }
    clipboard.Close();
    if (field.SelLength() > 0) {
      menu.AddRow("クリア");
      anyRow = true;
    }
  }
  if (LenB(field.Text()) >= 1) {
    // A read-only field with text but no selection gets the select-all row alone, without a
    // separator.
    if (anyRow) menu.AddSeparator();
    menu.AddRow("全てを選択");
  }
  // Action does nothing while this is null, so it is set before the menu opens.
  menu.CMEditfield = &field;
  menu.Open();
  return true;
}

// --- MainWindow ---

bool MainWindow::EditField1_MouseDown(allEditfield& sender, Integer x, Integer y) {
  (void)x;
  (void)y;
  EditCMenu& menu = ControlByName<EditCMenu>(*this, "EditCMenu1");
  return global::MG_EditMenu(sender, menu);
}
