/*
 * Wraps a QCheckBox as a control. The checked state lives in the Qt widget alone, and the widget's
 * toggled signal leads to Action, whichever way the state changed.
 */
#include "framework/checkbox.h"

#include <QCheckBox>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

CheckBox::CheckBox() {
  auto* box = new QCheckBox();
  // Tab reaches the box, but a click does not move the focus to it.
  box->setFocusPolicy(Qt::TabFocus);
  QObject::connect(box, &QCheckBox::toggled, [this](bool) { Dispatch([this] { Action(); }); });
  setWidget(box);
}

const PropertyTable& CheckBox::properties() const { return CheckBoxProperties(); }

void CheckBox::assignProperty(std::size_t id, const PropertyValue& value) {
  if (id < CheckBoxProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = CheckBoxProperties().at(id).name;
  // Value and State set the same checked state, so assigning either can raise Action too.
  if (name == "Caption") SetCaption(PropertyString(value));
  else if (name == "Value" || name == "State") SetValue(PropertyBoolean(value));
  else if (name == "DataSource") DataSource = PropertyString(value);
  else if (name == "DataField") DataField = PropertyString(value);
  else if (assignTextStyle(*this, name, value)) applyTextStyle();
}

void CheckBox::SetCaption(std::string_view caption) {
  caption_ = caption;
  static_cast<QCheckBox*>(widget())->setText(toQString(caption));
}

bool CheckBox::Value() const { return static_cast<QCheckBox*>(widget())->isChecked(); }

// Qt signals only a real change: setting true on a checked box raises no Action.
void CheckBox::SetValue(bool value) { static_cast<QCheckBox*>(widget())->setChecked(value); }

void CheckBox::applyTextStyle() { widget()->setFont(layoutFont(*this)); }
