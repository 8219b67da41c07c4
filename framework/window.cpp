/*
 * Runs a top-level window on Qt: it keeps the settings and controls, and turns Qt's close, resize
 * and drop events into calls on the program's overridable window events. Construct builds the Qt
 * widgets and lets the program fill them; openNow then raises the open events and shows the
 * result. Sizes and limits live in members and reach Qt through applySizeLimits, which does
 * nothing until qt_ exists, so they can be set before Construct. Drags and drops pass through one
 * filter, so what is offered and what is delivered agree.
 */
#include "framework/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

#include "framework/application.h"
#include "framework/control.h"
#include "framework/core/class_tables.h"
#include "framework/files.h"
#include "framework/menu.h"
#include "framework/qt_text.h"

namespace {

// The items of a drop that the window accepts: files of its accepted types, text when it
// accepts text.
std::vector<DragItem::Item> FilterDropItems(const Window& window, std::vector<DragItem::Item> items) {
  std::vector<DragItem::Item> kept;
  for (auto& item : items) {
    if (item.path) {
      // The suffix is what follows the last dot, without it and in lower case: "Game.TXT" gives
      // "txt", "a.tar.gz" gives "gz". It must equal a listed extension exactly.
      QString suffix = QFileInfo(toQString(*item.path)).suffix().toLower();
      bool typed = false;
      for (const auto& typeName : window.acceptedFileTypes()) {
        if (const FileType* type = FindFileType(typeName)) {
          for (const auto& ext : type->extensionList()) {
            if (suffix == toQString(ext)) typed = true;
          }
        }
      }
      // An item with a path is judged as a file alone; when its type is refused, any text it
      // carries is not tried instead.
      if (typed) kept.push_back(DragItem::Item{std::nullopt, item.path});
    } else if (item.text && window.acceptsText()) {
      kept.push_back(DragItem::Item{item.text, std::nullopt});
    }
  }
  return kept;
}

// What a drop from the desktop carries: its local files or, with none, its text.
std::vector<DragItem::Item> DroppedItems(const QMimeData* mime) {
  std::vector<DragItem::Item> items;
  if (!mime) return items;
  // A file manager sends a file together with its name as text: a drop with files is a drop
  // of files.
  if (mime->hasUrls()) {
    for (const QUrl& url : mime->urls()) {
      if (url.isLocalFile()) items.push_back(DragItem::Item{std::nullopt, toStdString(url.toLocalFile())});
    }
  }
  // URLs that are not local files add nothing above, so a dragged web link still arrives as its
  // text.
  if (items.empty() && mime->hasText()) items.push_back(DragItem::Item{toStdString(mime->text()), std::nullopt});
  return items;
}

class ContentWidget : public QWidget {
 public:
  explicit ContentWidget(Window& window) : window_(window) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Dispatch([&] { window_.contentWidthChanged(event->size().width()); });
  }

 private:
  Window& window_;
};

class MainWindowWidget : public QMainWindow {
 public:
  explicit MainWindowWidget(Window& window) : window_(window) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    bool allow = true;
    // An accepted close event makes Qt hide the window; an ignored one leaves it as it was.
    Dispatch([&] { allow = window_.closeRequested(); });
    event->setAccepted(allow);
  }
  void dragEnterEvent(QDragEnterEvent* event) override { acceptIfWanted(event); }
  void dragMoveEvent(QDragMoveEvent* event) override { acceptIfWanted(event); }
  void dropEvent(QDropEvent* event) override {
    Dispatch([&] {
      if (window_.dropItems(DroppedItems(event->mimeData()))) event->acceptProposedAction();
    });
  }

 private:
  // Takes the common base of the enter, move and drop events, so one test serves both phases of a
  // drag.
  void acceptIfWanted(QDropEvent* event) {
    if (!FilterDropItems(window_, DroppedItems(event->mimeData())).empty()) event->acceptProposedAction();
  }

  Window& window_;
};

}  // namespace

Window::Window() = default;

Window::~Window() {
  // Hidden first, so that the focus leaves while every control is still there to hear it;
  // then the controls, while their widgets still exist; then the widgets with the window.
  if (qt_) qt_->hide();
  // These two hold plain pointers to the controls, so they are emptied before owned_ destroys the
  // objects; a lookup made by a control's destructor then finds nothing instead of a dead control.
  order_.clear();
  byName_.clear();
  owned_.clear();
}

const PropertyTable& Window::properties() const { return WindowProperties(); }

// The id selects a name in the property table, and the name selects the member. A name without a
// branch changes nothing.
void Window::assignProperty(std::size_t id, const PropertyValue& v) {
  std::string_view name = WindowProperties().at(id).name;
  if (name == "Visible") visible_ = PropertyBoolean(v);
  else if (name == "Width") SetWidth(PropertyInteger(v));
  else if (name == "Height") SetHeight(PropertyInteger(v));
  else if (name == "Title") SetTitle(PropertyString(v));
  else if (name == "MinWidth") minWidth_ = PropertyInteger(v);
  else if (name == "MinHeight") minHeight_ = PropertyInteger(v);
  else if (name == "MaxWidth") maxWidth_ = PropertyInteger(v);
  else if (name == "MaxHeight") maxHeight_ = PropertyInteger(v);
  else if (name == "MenuBarVisible") menuBarVisible_ = PropertyBoolean(v);
  else if (name == "CloseButton" || name == "CloseBox") closeButton_ = PropertyBoolean(v);
  else if (name == "Resizeable" || name == "GrowIcon") resizeable_ = PropertyBoolean(v);
  else if (name == "MaximizeButton" || name == "ZoomIcon") maximizeButton_ = PropertyBoolean(v);
  else if (name == "MinimizeButton") minimizeButton_ = PropertyBoolean(v);
  // Placement 0, Frame 0, MacProcId 0: an ordinary document window at the default place.
  applySizeLimits();
  applyFrameButtons();
}

// Separate from the constructor because it calls virtual events: during Window's own constructor
// those calls would reach the empty base versions, not the program's class.
void Window::Construct() {
  qt_ = std::make_unique<MainWindowWidget>(*this);
  // The Qt window owns its central widget.
  content_ = new ContentWidget(*this);
  qt_->setCentralWidget(content_);
  Layout();
  CreateControls();
  AddMenuHandlers();
  applySizeLimits();
  applyFrameButtons();
  if (RuntimeStarted()) openNow();
}

void Window::adopt(std::unique_ptr<Object> control) {
  if (auto* source = dynamic_cast<EventSource*>(control.get())) source->setOwnerWindow(this);
  owned_.push_back(std::move(control));
}

// Keeps a plain pointer without taking ownership, so the control must outlive its registration.
// Registering a name or element again replaces what lookups return, while order_ keeps both
// entries.
void Window::AddControl(std::string_view name, Object& control, Integer index) {
  if (auto* source = dynamic_cast<EventSource*>(&control)) source->setOwnerWindow(this);
  auto [it, inserted] = byName_.try_emplace(std::string(name));
  Entry& entry = it->second;
  if (index == kNoIndex) {
    entry.single = &control;
  } else if (index >= 0) {
    // Elements may arrive in any order: index 3 into an empty array makes four slots, with 0 to 2
    // null until they are registered.
    if (entry.elements.size() <= static_cast<std::size_t>(index)) entry.elements.resize(index + 1, nullptr);
    entry.elements[static_cast<std::size_t>(index)] = &control;
  }
  order_.push_back(&control);
}

// Finds only a control registered without an index; a name used just for an array gives nullptr.
Object* Window::controlByName(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  if (it->second.single) return it->second.single;
  return nullptr;
}

Object* Window::controlByNameIndex(std::string_view name, Integer index) const {
  auto it = byName_.find(name);
  if (it == byName_.end() || index < 0) return nullptr;
  const auto& elements = it->second.elements;
  if (static_cast<std::size_t>(index) >= elements.size()) return nullptr;
  return elements[static_cast<std::size_t>(index)];
}

void Window::SetTitle(std::string_view title) {
  title_ = title;
  if (qt_) qt_->setWindowTitle(toQString(title));
}

// A visible window reports its live content size, which the user may have changed; otherwise the
// answer is the size last set.
Integer Window::Width() const { return content_ && content_->width() > 0 && qt_->isVisible() ? content_->width() : width_; }
Integer Window::Height() const { return content_ && content_->height() > 0 && qt_->isVisible() ? content_->height() : height_; }
Integer Window::Left() const { return qt_ ? qt_->geometry().x() : 0; }
Integer Window::Top() const { return qt_ ? qt_->geometry().y() : 0; }

void Window::SetWidth(Integer width) {
  width_ = width;
  // Must precede the resize: a window that is not resizeable has equal minimum and maximum sizes,
  // and Qt would clamp the new size to the old limits.
  applySizeLimits();
  if (qt_ && qt_->isVisible()) qt_->resize(width_, qt_->height() - content_->height() + height_);
}

void Window::SetHeight(Integer height) {
  height_ = height;
  applySizeLimits();
  // Window height minus content height is the space taken above the content. With a window of 322
  // and content of 300, setting 400 gives 322 - 300 + 400 = 422.
  if (qt_ && qt_->isVisible()) qt_->resize(qt_->width(), qt_->height() - content_->height() + height_);
}

void Window::SetVisible(bool visible) {
  visible_ = visible;
  if (!qt_) return;
  // Before the window has opened, the wish is only recorded, and openNow acts on it.
  if (visible && opened_) Show();
  else if (!visible) qt_->hide();
}

int Window::menuBarHeight() const {
  // Uses the size hint because the bar's actual height is not settled until Qt has laid the window
  // out. Callers must have checked qt_.
  return qt_->menuWidget() && menuBarVisible_ ? qt_->menuWidget()->sizeHint().height() : 0;
}

void Window::applySizeLimits() {
  if (!qt_) return;
  // A fixed window gets its own size as both limits: 300 by 300 with a menu bar of 22 pins the
  // content at 300 by 300 and the top-level window at 300 by 322.
  const QSize least = resizeable_ ? QSize(minWidth_, minHeight_) : QSize(width_, height_);
  const QSize most = resizeable_ ? QSize(maxWidth_, maxHeight_) : QSize(width_, height_);
  content_->setMinimumSize(least);
  content_->setMaximumSize(most);
  // The window manager knows only the top-level window's limits, which hold the menu bar
  // too; Qt does not pass the content's maximum up to it on its own.
  const QSize menu(0, menuBarHeight());
  qt_->setMinimumSize(least + menu);
  qt_->setMaximumSize((most + menu).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

void Window::applyFrameButtons() {
  if (!qt_) return;
  // CustomizeWindowHint turns off Qt's default frame hints, so each button has to be asked for
  // below. Resizing is governed by the size limits, not by a flag here.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint;
  if (closeButton_) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maximizeButton_) flags |= Qt::WindowMaximizeButtonHint;
  qt_->setWindowFlags(flags);
}

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  if (bar && qt_) InstallMenuBar(*this, *bar);
  // Comes after the installation, since the limits include the new bar's height.
  applySizeLimits();
}

void Window::AcceptFileDrop(std::string_view fileTypeName) {
  // Only the name is stored; it is looked up at each drag or drop, and a name that finds no file
  // type accepts nothing.
  acceptFileTypes_.emplace_back(fileTypeName);
  if (qt_) qt_->setAcceptDrops(true);
}

void Window::AcceptTextDrop() {
  acceptText_ = true;
  if (qt_) qt_->setAcceptDrops(true);
}

void Window::addMenuHandler(std::string_view itemName, std::function<bool()> handler) {
  menuHandlers_.emplace_back(std::string(itemName), std::move(handler));
}

// The first handler added under a name wins. An empty result means that no handler has this name,
// which differs from a handler that returned false.
std::optional<bool> Window::handleMenuItem(std::string_view itemName) {
  for (auto& [name, handler] : menuHandlers_) {
    if (name == itemName) return handler();
  }
  return std::nullopt;
}

void Window::Refresh(bool) {
  if (!content_) return;
  content_->update();
  for (QWidget* child : content_->findChildren<QWidget*>()) child->update();
}

void Window::Close() {
  // Goes through closeEvent, so CancelClose can still refuse.
  if (qt_) qt_->close();
}

void Window::Show() {
  if (!qt_) return;
  // Sizes the window only when it is hidden, so calling Show on a visible one keeps the size the
  // user gave it.
  if (!qt_->isVisible()) {
    // The menu bar may have changed since the limits were set; they hold its height.
    applySizeLimits();
    qt_->resize(width_, height_ + menuBarHeight());
  }
  qt_->show();
}

RectControl* Window::focusedControl() const {
  QWidget* focus = QApplication::focusWidget();
  // The focus may sit on an inner widget of a control, so the search climbs to the nearest tagged
  // ancestor.
  while (focus) {
    QVariant tag = focus->property("vantorelleControl");
    if (tag.isValid()) {
      // The tag must have been stored as a RectControl pointer, since a cast from void* makes no
      // adjustment for another base.
      auto* control = static_cast<RectControl*>(tag.value<void*>());
      return control->window() == this ? control : nullptr;
    }
    focus = focus->parentWidget();
  }
  return nullptr;
}

void Window::openNow() {
  if (opened_) return;
  // Set before the events are raised, so a nested call returns at once and SetVisible(true) inside
  // Open shows the window immediately.
  opened_ = true;
  for (Object* object : order_) {
    if (auto* control = dynamic_cast<Control*>(object)) control->OpenEvent();
  }
  Open();
  // Read after Open, which may have cleared it to keep the window hidden.
  if (visible_) Show();
}

void Window::contentWidthChanged(Integer newWidth) {
  // The negative start value marks the first call, which measures from the set width: with 300
  // set, a first width of 340 moves the controls by 40, and a following 330 by -10.
  if (lastContentWidth_ < 0) lastContentWidth_ = width_;
  Integer delta = newWidth - lastContentWidth_;
  // Stored before the controls are told, so a resize they cause is measured from this width.
  lastContentWidth_ = newWidth;
  if (delta == 0) return;
  for (Object* object : order_) {
    auto* control = dynamic_cast<RectControl*>(object);
    // Controls inside a container move with it; only the window's own children follow the
    // window's edges.
    if (control && control->InitialParent().empty()) control->applyWindowWidthChange(delta);
  }
}

bool Window::dropItems(std::vector<DragItem::Item> items) {
  std::vector<DragItem::Item> kept = FilterDropItems(*this, std::move(items));
  if (kept.empty()) return false;
  // Lives only for this call, so DropObject must not keep a reference to it.
  DragItem drag(std::move(kept));
  DropObject(drag, 0);
  return true;
}

bool Window::closeRequested() { return !CancelClose(false); }
