/*
 * Keeps a label's text, alignment, colour and font in step with the QLabel it creates and hands to
 * setWidget. Property lists come in through assignProperty, which passes inherited ids to
 * RectControl and matches the rest by name, mostly ending in the same setters that code calls
 * directly.
 */
#include "framework/statictext.h"

#include <QLabel>

#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

StaticText::StaticText() {
  auto* label = new QLabel();
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidget(label);
}

const PropertyTable& StaticText::properties() const { return StaticTextProperties(); }

void StaticText::assignProperty(std::size_t id, const PropertyValue& value) {
  // Ids below firstOwnId belong to the inherited part of the table, so the names below are matched
  // only against this class's own properties.
  if (id < StaticTextProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = StaticTextProperties().at(id).name;
  if (name == "Text" || name == "Caption") SetText(PropertyString(value));
  else if (name == "TextAlign") SetTextAlign(PropertyInteger(value));
  else if (name == "TextColor") SetTextColor(PropertyColor(value));
  else if (name == "MultiLine") {
    MultiLine = PropertyBoolean(value);
    static_cast<QLabel*>(widget())->setWordWrap(MultiLine);
  } else if (name == "DataSource") DataSource = PropertyString(value);
  else if (name == "DataField") DataField = PropertyString(value);
  else if (assignTextStyle(*this, name, value)) applyTextStyle();
}

void StaticText::SetText(std::string_view text) {
  text_ = text;
  static_cast<QLabel*>(widget())->setText(toQString(text));
}

void StaticText::SetTextAlign(Integer align) {
  align_ = align;
  // Any value but 1 or 2 aligns left: 7 shows as left, though TextAlign still returns 7.
  Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
  static_cast<QLabel*>(widget())->setAlignment(horizontal | Qt::AlignTop);
}

void StaticText::SetTextColor(Color color) {
  color_ = color;
  QPalette palette = widget()->palette();
  palette.setColor(QPalette::WindowText, QColor(color.red, color.green, color.blue));
  widget()->setPalette(palette);
}

void StaticText::applyTextStyle() { widget()->setFont(layoutFont(*this)); }
