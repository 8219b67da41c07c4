/*
 * Applies the menu's own properties and, on opening, passes the row picked through the platform to
 * Action.
 */
#include "framework/contextualmenu.h"

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/platform.h"

const PropertyTable& ContextualMenu::properties() const { return ContextualMenuProperties(); }

void ContextualMenu::assignProperty(std::size_t id, const PropertyValue& value) {
  // Ids below firstOwnId belong to the base class's properties.
  if (id < ContextualMenuProperties().firstOwnId()) return Control::assignProperty(id, value);
  std::string_view name = ContextualMenuProperties().at(id).name;
  if (name == "UseCMM") UseCMM = PropertyBoolean(value);
  else if (name == "UseMacCMM") UseMacCMM = PropertyBoolean(value);
}

void ContextualMenu::Open() {
  // An empty optional means no row was chosen, and Action is not raised.
  if (std::optional<std::string> chosen = CurrentPlatform().ChooseContextMenuRow(rows_)) Action(*chosen);
}
