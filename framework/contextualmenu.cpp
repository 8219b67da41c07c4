/*
 * Turns the rows into a choice by one of two routes, a chooser callback held in the framework
 * state or a native Qt popup, and both end in the same Action call. A dismissed popup leaves no
 * choice, so no Action runs.
 */
#include "framework/contextualmenu.h"

#include <QCursor>
#include <QMenu>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/framework_state.h"
#include "framework/qt_text.h"

const PropertyTable& ContextualMenu::properties() const { return ContextualMenuProperties(); }

void ContextualMenu::assignProperty(std::size_t id, const PropertyValue& value) {
  if (id < ContextualMenuProperties().firstOwnId()) return Control::assignProperty(id, value);
  std::string_view name = ContextualMenuProperties().at(id).name;
  if (name == "UseCMM") UseCMM = PropertyBoolean(value);
  else if (name == "UseMacCMM") UseMacCMM = PropertyBoolean(value);
}

void ContextualMenu::Open() {
  std::optional<std::string> chosen;
  if (State().contextMenuChooser) {
    chosen = State().contextMenuChooser(rows_);
  } else {
    QMenu menu;
    for (const auto& row : rows_) {
      if (row == "-") menu.addSeparator();
      else menu.addAction(toQString(row));
    }
    // exec blocks in its own event loop and returns null when the user dismisses the popup.
    if (QAction* action = menu.exec(QCursor::pos())) chosen = toStdString(action->text());
  }
  if (chosen) Action(*chosen);
}
