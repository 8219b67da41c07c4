/*
 * Presents a Qt combo box as a menu of text rows. The rows and the chosen index live only in the
 * combo box, and the methods read and write them there. Its index signal leads through Dispatch to
 * Change.
 */
#include "framework/popupmenu.h"

#include <QComboBox>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

namespace {
QComboBox* combo(const PopupMenu& menu) { return static_cast<QComboBox*>(menu.widget()); }
}  // namespace

PopupMenu::PopupMenu() {
  auto* box = new QComboBox();
  box->setFocusPolicy(Qt::TabFocus);
  // The signal also fires when code changes the index, so SetListIndex, clearing a menu with a
  // chosen row, and the first row added to an empty one can each raise Change.
  QObject::connect(box, &QComboBox::currentIndexChanged, [this](int) { Dispatch([this] { Change(); }); });
  setWidget(box);
}

const PropertyTable& PopupMenu::properties() const { return PopupMenuProperties(); }

void PopupMenu::assignProperty(std::size_t id, const PropertyValue& value) {
  if (id < PopupMenuProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = PopupMenuProperties().at(id).name;
  if (name == "InitialValue") SetInitialValue(PropertyString(value));
  else if (name == "ListIndex") SetListIndex(PropertyInteger(value));
  else if (name == "DataSource") DataSource = PropertyString(value);
  else if (name == "DataField") DataField = PropertyString(value);
  else if (assignTextStyle(*this, name, value)) applyTextStyle();
}

void PopupMenu::AddRow(std::string_view text) { combo(*this)->addItem(toQString(text)); }

void PopupMenu::DeleteAllRows() { combo(*this)->clear(); }

Integer PopupMenu::ListCount() const { return combo(*this)->count(); }

Integer PopupMenu::ListIndex() const { return combo(*this)->currentIndex(); }

void PopupMenu::SetListIndex(Integer row) {
  // Any row outside the list clears the choice: with 3 rows, 2 is chosen, while 3 or -5 becomes
  // -1.
  combo(*this)->setCurrentIndex(row >= 0 && row < ListCount() ? row : -1);
}

std::string PopupMenu::Text() const { return toStdString(combo(*this)->currentText()); }

std::string PopupMenu::List(Integer row) const { return toStdString(combo(*this)->itemText(row)); }

void PopupMenu::SetInitialValue(std::string_view rows) {
  DeleteAllRows();
  std::size_t start = 0;
  // For "A\nB" the first pass adds "A" and moves start to 2; the second finds no break, takes end
  // as 3 and adds "B". A final break adds no empty row, but two adjacent breaks do.
  while (start < rows.size()) {
    std::size_t end = rows.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = rows.size();
    AddRow(rows.substr(start, end - start));
    start = end + 1;
  }
}

void PopupMenu::applyTextStyle() { widget()->setFont(layoutFont(*this)); }
