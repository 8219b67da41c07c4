/*
 * Runs a text field on a QLineEdit: the widget subclass turns Qt's mouse and focus events into
 * calls of the field's event methods, and the field's accessors read and write the widget. Text
 * and selection live in the widget alone. Selection offsets are converted on each call, since Qt
 * counts UTF-16 units and callers count UTF-8 bytes. The widget points back at its field, so the
 * destructor cuts that link first.
 */
#include "framework/editfield.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <limits>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

namespace {

// Shared by all fields and set only while a press is being dispatched, so IsCMMClick answers false
// once the handler has returned.
bool gContextMenuClick = false;

class LineEdit : public QLineEdit {
 public:
  explicit LineEdit(EditField& field) : field_(&field) {
    // The program opens its own contextual menu from the mouse-down.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // A pasted record can be long; Qt's default cuts at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    bool handled = false;
    gContextMenuClick = event->button() == Qt::RightButton;
    if (field_) {
      // handled is read right after this call, so the lambda has to have run by the time Dispatch
      // returns. MouseX and MouseY are stored before MouseDown so that a handler can read them;
      // the casts drop the fraction, 12.7 becoming 12.
      Dispatch([&] {
        field_->MouseX = static_cast<Integer>(event->position().x());
        field_->MouseY = static_cast<Integer>(event->position().y());
        handled = field_->MouseDown(field_->MouseX, field_->MouseY);
      });
    }
    gContextMenuClick = false;
    // A press the program handled stops here: passed on, it could move the caret and drop the
    // selection.
    if (handled) {
      event->accept();
      return;
    }
    QLineEdit::mousePressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // The counterpart of focusOutEvent, which raises no LostFocus for a menu: coming back from one
    // must not look like a new entry.
    if (field_ && !isMenuFocusChange(event)) Dispatch([&] { field_->GotFocus(); });
  }
  void focusOutEvent(QFocusEvent* event) override {
    // A menu that opens over the field takes the keyboard only for a moment: the field keeps
    // its selection and, for the program, its focus, so that the Edit menu acts on it.
    if (isMenuFocusChange(event)) return;
    QLineEdit::focusOutEvent(event);
    if (field_) Dispatch([&] { field_->LostFocus(); });
  }

 public:
  // The field is going; the widget may outlive it by a moment while its window is taken down.
  void detach() { field_ = nullptr; }

 private:
  static bool isMenuFocusChange(const QFocusEvent* event) {
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
  }
  // Null after detach(); the event handlers check it before each use.
  EditField* field_;
};

QLineEdit* lineEdit(const EditField& field) { return static_cast<QLineEdit*>(field.widget()); }

}  // namespace

bool IsCMMClick() { return gContextMenuClick; }

EditField::EditField() {
  auto* edit = new LineEdit(*this);
  // Qt emits textChanged for changes made by code too, so SetText and SetSelText also lead to
  // TextChange.
  QObject::connect(edit, &QLineEdit::textChanged, [this](const QString&) { Dispatch([this] { TextChange(); }); });
  setWidget(edit);
}

EditField::~EditField() { static_cast<LineEdit*>(widget())->detach(); }

const PropertyTable& EditField::properties() const { return EditFieldProperties(); }

void EditField::assignProperty(std::size_t id, const PropertyValue& value) {
  if (id < EditFieldProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = EditFieldProperties().at(id).name;
  if (name == "Text") SetText(PropertyString(value));
  else if (name == "Border") {
    Border = PropertyBoolean(value);
    lineEdit(*this)->setFrame(Border);
  } else if (name == "MultiLine") MultiLine = PropertyBoolean(value);
  else if (name == "ReadOnly") SetReadOnly(PropertyBoolean(value));
  else if (name == "Password") SetPassword(PropertyBoolean(value));
  else if (name == "Styled") Styled = PropertyBoolean(value);
  else if (name == "AcceptTabs") AcceptTabs = PropertyBoolean(value);
  else if (name == "TextColor" || name == "BackColor") {
    (name == "TextColor" ? TextColor : BackColor) = PropertyColor(value);
    // Starts from the present palette so that its other colours stay, and writes both colours
    // whichever was assigned.
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Text, QColor(TextColor.red, TextColor.green, TextColor.blue));
    palette.setColor(QPalette::Base, QColor(BackColor.red, BackColor.green, BackColor.blue));
    widget()->setPalette(palette);
  } else if (name == "ScrollBarHorizontal") ScrollBarHorizontal = PropertyBoolean(value);
  else if (name == "ScrollBarVertical") ScrollBarVertical = PropertyBoolean(value);
  else if (name == "SelStart") SetSelStart(PropertyInteger(value));
  else if (name == "SelLength") SetSelLength(PropertyInteger(value));
  else if (name == "SelText") SetSelText(PropertyString(value));
  else if (name == "LimitText") SetLimitText(PropertyInteger(value));
  else if (name == "UseFocusRing") UseFocusRing = PropertyBoolean(value);
  else if (name == "Alignment") {
    Alignment = PropertyInteger(value);
    // 2 centres, 3 aligns right, and any other value, the default 0 included, aligns left.
    lineEdit(*this)->setAlignment(Alignment == 2 ? Qt::AlignHCenter : Alignment == 3 ? Qt::AlignRight : Qt::AlignLeft);
  } else if (name == "Format") Format = PropertyString(value);
  else if (name == "Mask") Mask = PropertyString(value);
  else if (name == "DataSource") DataSource = PropertyString(value);
  else if (name == "DataField") DataField = PropertyString(value);
  else if (assignTextStyle(*this, name, value)) applyTextStyle();
}

std::string EditField::Text() const { return toStdString(lineEdit(*this)->text()); }

void EditField::SetText(std::string_view text) { lineEdit(*this)->setText(toQString(text)); }

Integer EditField::SelStart() const {
  QLineEdit* edit = lineEdit(*this);
  // Without a selection selectionStart() is -1, so the caret is used instead. In "aéb" a caret
  // after the é is UTF-16 position 2 and byte 3.
  qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  return byteOffsetOfUtf16(edit->text(), start);
}

void EditField::SetSelStart(Integer byteOffset) {
  QLineEdit* edit = lineEdit(*this);
  // Dropping the selection leaves SelLength at 0, so a caller sets SelStart first and SelLength
  // after it.
  edit->deselect();
  edit->setCursorPosition(static_cast<int>(utf16PositionOfByte(edit->text(), byteOffset)));
}

Integer EditField::SelLength() const {
  QLineEdit* edit = lineEdit(*this);
  if (!edit->hasSelectedText()) return 0;
  return static_cast<Integer>(edit->selectedText().toUtf8().size());
}

void EditField::SetSelLength(Integer byteLength) {
  QLineEdit* edit = lineEdit(*this);
  const QString text = edit->text();
  // The start stays where it is and only the end moves; a negative length counts as 0. In "aéb"
  // with start 1, a length of 2 ends at byte 3, UTF-16 position 2, and selects one unit.
  Integer startByte = SelStart();
  qsizetype start = utf16PositionOfByte(text, startByte);
  qsizetype end = utf16PositionOfByte(text, startByte + std::max<Integer>(byteLength, 0));
  if (end <= start) {
    edit->deselect();
    edit->setCursorPosition(static_cast<int>(start));
  } else {
    edit->setSelection(static_cast<int>(start), static_cast<int>(end - start));
  }
}

std::string EditField::SelText() const { return toStdString(lineEdit(*this)->selectedText()); }

void EditField::SetSelText(std::string_view text) { lineEdit(*this)->insert(toQString(text)); }

bool EditField::ReadOnly() const { return lineEdit(*this)->isReadOnly(); }

void EditField::SetReadOnly(bool readOnly) { lineEdit(*this)->setReadOnly(readOnly); }

void EditField::SetLimitText(Integer limit) {
  // limitText_ keeps the number as given, while 0 or less lifts the widget's limit; a lower limit
  // cuts text already there.
  limitText_ = limit;
  lineEdit(*this)->setMaxLength(limit > 0 ? limit : std::numeric_limits<int>::max());
}

void EditField::SetPassword(bool password) {
  password_ = password;
  lineEdit(*this)->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void EditField::applyTextStyle() { widget()->setFont(layoutFont(*this)); }

bool EditField::CanUndo() const { return lineEdit(*this)->isUndoAvailable(); }
void EditField::Undo() { lineEdit(*this)->undo(); }
void EditField::Cut() { lineEdit(*this)->cut(); }
void EditField::Copy() { lineEdit(*this)->copy(); }
void EditField::Paste() { lineEdit(*this)->paste(); }
void EditField::Clear() {
  // Without a selection del() would remove the character after the caret.
  if (lineEdit(*this)->hasSelectedText()) lineEdit(*this)->del();
}

bool EditField::MouseDown(Integer x, Integer y) {
  // An empty result counts as not handled, so QLineEdit gets the press.
  return raiseMouseEvent("MouseDown", x, y).value_or(false);
}
