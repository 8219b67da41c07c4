/*
 * Wraps a QPushButton so that a click, Return or Enter on the default button, and Push in code all
 * end in Action. Clicks and keys come from Qt and go through Dispatch, while Push called from code
 * runs Action directly. Properties arrive by id and are matched by name.
 */
#include "framework/pushbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

namespace {

// Keeps Return and Enter with an open popup (list, menu, contextual menu), away from the shortcut.
class ReturnStaysWithPopups final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Before the popup's filter: Qt's drop-down list hides itself here, leaving the key unaccepted.
    if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) event->accept();
    }
    // The event still travels on to the popup; accepting it is enough to keep the shortcut from
    // matching.
    return false;
  }
};

}  // namespace

PushButton::PushButton() {
  auto* button = new QPushButton();
  button->setAutoDefault(false);
  // Tab can reach the button, but a click leaves the focus where it was.
  button->setFocusPolicy(Qt::TabFocus);
  QObject::connect(button, &QPushButton::clicked, [this] { Dispatch([this] { Action(); }); });
  setWidget(button);
}

const PropertyTable& PushButton::properties() const { return PushButtonProperties(); }

void PushButton::assignProperty(std::size_t id, const PropertyValue& value) {
  // Ids below the first own one belong to the base class's part of the table.
  if (id < PushButtonProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = PushButtonProperties().at(id).name;
  if (name == "Caption") SetCaption(PropertyString(value));
  else if (name == "Default") SetDefault(PropertyBoolean(value));
  else if (name == "Cancel") Cancel = PropertyBoolean(value);
  else if (assignTextStyle(*this, name, value)) applyTextStyle();
}

void PushButton::SetCaption(std::string_view caption) {
  caption_ = caption;
  static_cast<QPushButton*>(widget())->setText(toQString(caption));
}

void PushButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  auto* button = static_cast<QPushButton*>(widget());
  button->setDefault(isDefault);
  if (isDefault) {
    // Outside a dialog Qt gives Return to no button; the default button takes it here.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto* shortcut = new QShortcut(QKeySequence(key), button);
      shortcut->setContext(Qt::WindowShortcut);
      // default_ is read at the key press, so SetDefault(false) silences shortcuts that still
      // exist.
      QObject::connect(shortcut, &QShortcut::activated, [this, button] {
        if (default_ && button->isEnabled() && button->isVisible()) Dispatch([this] { Push(); });
      });
    }
    // The button owns the filter, which therefore leaves the application when the button is
    // destroyed.
    qApp->installEventFilter(new ReturnStaysWithPopups(button));
  }
}

void PushButton::applyTextStyle() { widget()->setFont(layoutFont(*this)); }

void PushButton::Push() { Action(); }
