/*
 * Applies property values to controls and keeps a Qt widget in step with the state stored here.
 * The RectControl setters record their value first and pass it on only when there is a widget to
 * take it, so properties may arrive before or after the widget. Construct and SetInitialParent
 * give the widget its parent, and placeWidget turns window coordinates into coordinates relative
 * to the container.
 */
#include "framework/control.h"

#include <QWidget>

#include "framework/core/class_tables.h"
#include "framework/qt_text.h"
#include "framework/window.h"

// --- Control ---

const PropertyTable& Control::properties() const { return ControlProperties(); }

void Control::assignProperty(std::size_t id, const PropertyValue& value) {
  // at() throws for an id past the table's end. A name without a branch below is ignored, and a
  // value of the wrong type is stored as zero or empty text.
  std::string_view name = ControlProperties().at(id).name;
  if (name == "Name") Name = PropertyString(value);
  else if (name == "Index") Index = PropertyInteger(value);
  else if (name == "TabPanelIndex") TabPanelIndex = PropertyInteger(value);
  else if (name == "PanelIndex") PanelIndex = PropertyInteger(value);
  else if (name == "MouseX") MouseX = PropertyInteger(value);
  else if (name == "MouseY") MouseY = PropertyInteger(value);
}

void Control::addMenuHandler(std::string_view itemName, std::function<bool()> handler) {
  for (auto& [name, existing] : menuHandlers_) {
    if (name == itemName) {
      // Replacing in place keeps the names unique, so handleMenuItem can stop at its first match.
      existing = std::move(handler);
      return;
    }
  }
  menuHandlers_.emplace_back(std::string(itemName), std::move(handler));
}

std::optional<bool> Control::handleMenuItem(std::string_view itemName) {
  for (auto& [name, handler] : menuHandlers_) {
    if (name == itemName) return handler();
  }
  return std::nullopt;
}

// --- RectControl ---

RectControl::RectControl() = default;

// Defined here, where QWidget is a complete type, because destroying unparentedWidget_ deletes the
// widget it still holds.
RectControl::~RectControl() = default;

const PropertyTable& RectControl::properties() const { return RectControlProperties(); }

void RectControl::assignProperty(std::size_t id, const PropertyValue& value) {
  // Ids are cumulative over the bases, so one below the first own id means the same property in
  // Control's table and is passed on unchanged.
  if (id < RectControlProperties().firstOwnId()) return Control::assignProperty(id, value);
  std::string_view name = RectControlProperties().at(id).name;
  if (name == "HelpTag") SetHelpTag(PropertyString(value));
  else if (name == "Visible") SetVisible(PropertyBoolean(value));
  else if (name == "Left") SetLeft(PropertyInteger(value));
  else if (name == "Top") SetTop(PropertyInteger(value));
  else if (name == "Width") SetWidth(PropertyInteger(value));
  else if (name == "Height") SetHeight(PropertyInteger(value));
  else if (name == "Enabled") SetEnabled(PropertyBoolean(value));
  else if (name == "Active") Active = PropertyBoolean(value);
  else if (name == "AutoDeactivate") AutoDeactivate = PropertyBoolean(value);
  else if (name == "LockLeft") LockLeft = PropertyBoolean(value);
  else if (name == "LockTop") LockTop = PropertyBoolean(value);
  else if (name == "LockRight") LockRight = PropertyBoolean(value);
  else if (name == "LockBottom") LockBottom = PropertyBoolean(value);
  else if (name == "InitialParent") SetInitialParent(PropertyString(value));
}

void RectControl::setWidget(QWidget* widget) {
  widget_ = widget;
  if (!widget->parent()) unparentedWidget_.reset(widget);
  // The pointer is stored as a RectControl* turned into void*, so a reader must cast it back to
  // exactly that type.
  widget_->setProperty("vantorelleControl", QVariant::fromValue(static_cast<void*>(this)));
}

void RectControl::setWidgetParent(QWidget* parent) {
  widget_->setParent(parent);
  // The parent owns the widget from now on.
  (void)unparentedWidget_.release();
}

void RectControl::Construct() {
  if (window() && widget_ && !widget_->parent()) setWidgetParent(window()->content());
  placeWidget();
  if (widget_) widget_->setVisible(visible_);
}

RectControl* RectControl::parentControl() const {
  if (initialParent_.empty() || !window()) return nullptr;
  return dynamic_cast<RectControl*>(window()->controlByName(initialParent_));
}

void RectControl::placeWidget() {
  if (!widget_) return;
  Integer originX = 0, originY = 0;
  if (RectControl* parent = parentControl()) {
    originX = parent->Left();
    originY = parent->Top();
  }
  // A control at Left 120 inside a container at Left 100 gets x = 20.
  widget_->setGeometry(left_ - originX, top_ - originY, width_, height_);
}

void RectControl::SetLeft(Integer v) { left_ = v; placeWidget(); }
void RectControl::SetTop(Integer v) { top_ = v; placeWidget(); }
void RectControl::SetWidth(Integer v) { width_ = v; placeWidget(); }
void RectControl::SetHeight(Integer v) { height_ = v; placeWidget(); }

void RectControl::SetVisible(bool v) {
  visible_ = v;
  // Showing a widget without a parent would open it as a separate top-level window, so until then
  // the value is only stored, and Construct applies it.
  if (widget_ && widget_->parent()) widget_->setVisible(v);
}

void RectControl::SetEnabled(bool v) {
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
}

void RectControl::SetHelpTag(std::string_view text) {
  helpTag_ = text;
  if (widget_) widget_->setToolTip(toQString(text));
}

void RectControl::SetInitialParent(std::string_view name) {
  initialParent_ = name;
  if (!widget_ || !window()) return;
  QWidget* parentWidget = window()->content();
  if (RectControl* parent = parentControl()) parentWidget = parent->widget();
  if (widget_->parentWidget() != parentWidget) {
    setWidgetParent(parentWidget);
    // Qt hides a widget when its parent changes, so the stored visibility has to be applied again.
    widget_->setVisible(visible_);
  }
  placeWidget();
}

void RectControl::Refresh(bool) {
  if (widget_) widget_->update();
}

void RectControl::applyWindowWidthChange(Integer delta) {
  // With delta 50, a control at Left 10 and Width 100 becomes 150 wide under both locks, but moves
  // to Left 60 under LockRight alone.
  if (LockRight && LockLeft) {
    SetWidth(width_ + delta);
  } else if (LockRight) {
    SetLeft(left_ + delta);
  }
}
