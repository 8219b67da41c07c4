/*
 * Wraps a plain Qt widget and a framed one as container controls. Each constructor hands its
 * widget to the control base, and each assignProperty sends inherited ids to RectControl and
 * matches its own ids by name.
 */
#include "framework/pagepanel.h"

#include <QFrame>
#include <QWidget>

#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

PagePanel::PagePanel() { setWidget(new QWidget()); }

const PropertyTable& PagePanel::properties() const { return PagePanelProperties(); }

void PagePanel::assignProperty(std::size_t id, const PropertyValue& value) {
  // The table is cumulative: ids below firstOwnId are inherited, so the base must handle them
  // before any name is compared.
  if (id < PagePanelProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = PagePanelProperties().at(id).name;
  // The panel's own Enabled, beside RectControl's: both enable the panel.
  if (name == "Enabled") SetEnabled(PropertyBoolean(value));
  else if (name == "Value") Value = PropertyInteger(value);
  else if (name == "PanelCount") PanelCount = PropertyInteger(value);
}

Placard::Placard() {
  auto* frame = new QFrame();
  frame->setFrameShape(QFrame::StyledPanel);
  // Raised matches the initial Value of false; assignProperty switches the shadow whenever Value
  // is assigned.
  frame->setFrameShadow(QFrame::Raised);
  frame->setAutoFillBackground(true);
  setWidget(frame);
}

const PropertyTable& Placard::properties() const { return PlacardProperties(); }

void Placard::assignProperty(std::size_t id, const PropertyValue& value) {
  if (id < PlacardProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  if (PlacardProperties().at(id).name == "Value") {
    Value = PropertyBoolean(value);
    // The cast relies on the constructor having set a QFrame as the widget.
    static_cast<QFrame*>(widget())->setFrameShadow(Value ? QFrame::Sunken : QFrame::Raised);
  }
}
