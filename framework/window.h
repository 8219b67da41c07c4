#pragma once
// A window: a titled top-level window whose content area (the layout's coordinates) lies
// below its menu bar. Controls are registered by name, or as element i of a control array.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/files.h"
#include "framework/object.h"

class QMainWindow;
class QWidget;
class Control;
class RectControl;
class MenuBar;

class Window : public Object {
 public:
  Window();
  ~Window() override;

  std::string_view className() const override { return "Window"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  // The framework's window constructor: builds the window through its Layout,
  // CreateControls and AddMenuHandlers events. Open follows once the application has
  // opened (at once when it already has).
  void Construct();

  // Window events; the program's window class implements those it needs.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  virtual void Open() {}
  // Returns true to refuse the close.
  virtual bool CancelClose(bool appQuitting) { (void)appQuitting; return false; }
  virtual void DropObject(DragItem& item, Integer action) { (void)item; (void)action; }
  virtual void EnableMenuItems() {}

  // --- Controls ---
  // Takes ownership of a control made for this window (the first construction step).
  template <class T>
  T& allocate() {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    adopt(std::move(owned));
    return ref;
  }
  // Registers the control under its name; an element of a control array (Index other than
  // kNoIndex) becomes that element of the array of that name.
  void AddControl(std::string_view name, Object& control, Integer index = kNoIndex);
  // The control of that name (or element index of that array), or nullptr.
  Object* controlByName(std::string_view name) const;
  Object* controlByNameIndex(std::string_view name, Integer index) const;
  // Controls in creation order.
  const std::vector<Object*>& controls() const { return order_; }

  // --- Properties ---
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title);
  Integer Width() const;
  Integer Height() const;
  void SetWidth(Integer width);
  void SetHeight(Integer height);
  Integer Left() const;
  Integer Top() const;
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);

  void AcceptFileDrop(std::string_view fileTypeName);
  void AcceptTextDrop();
  bool acceptsText() const { return acceptText_; }
  const std::vector<std::string>& acceptedFileTypes() const { return acceptFileTypes_; }

  // The window's per-window menu handlers (bound by AddMenuHandlers).
  void addMenuHandler(std::string_view itemName, std::function<bool()> handler);
  std::optional<bool> handleMenuItem(std::string_view itemName);

  // Asks for a repaint of the whole window.
  void Refresh(bool eraseBackground = true);
  void Close();
  void Show();

  // The control with the keyboard focus, or nullptr.
  RectControl* focusedControl() const;

  // --- The framework's own ---
  QMainWindow* mainWindow() const { return qt_.get(); }
  QWidget* content() const { return content_; }
  bool isOpen() const { return opened_; }
  // Raises the Open events of the controls, then the window's, and shows the window.
  void openNow();
  void contentWidthChanged(Integer newWidth);
  // Delivers a drop of these items, the road of every drop from the desktop: the items the
  // window does not accept are left out, and nothing is delivered when none is left (false).
  bool dropItems(std::vector<DragItem::Item> items);
  bool closeRequested();

 private:
  void adopt(std::unique_ptr<Object> control);
  // The height of the menu bar above the content, 0 without one.
  int menuBarHeight() const;
  // The content's size limits, and the window's with its menu bar: the list's limits, or its
  // size when it is not resizeable.
  void applySizeLimits();
  // The buttons of the frame; Qt hides a shown window whose flags change.
  void applyFrameButtons();

  struct Entry {
    Object* single = nullptr;
    std::vector<Object*> elements;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> byName_;
  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<Object*> order_;
  std::vector<std::pair<std::string, std::function<bool()>>> menuHandlers_;

  // Destroyed after the body of the destructor has destroyed the controls; its child
  // widgets (the content and the controls' widgets) go with it.
  std::unique_ptr<QMainWindow> qt_;
  QWidget* content_ = nullptr;  // owned by qt_
  MenuBar* menuBar_ = nullptr;
  std::string title_;
  bool visible_ = true;
  bool opened_ = false;
  bool acceptText_ = false;
  std::vector<std::string> acceptFileTypes_;
  Integer minWidth_ = 0, minHeight_ = 0, maxWidth_ = 32000, maxHeight_ = 32000;
  Integer width_ = 300, height_ = 300;
  Integer lastContentWidth_ = -1;
  bool resizeable_ = true, maximizeButton_ = true, minimizeButton_ = true, closeButton_ = true;
  bool menuBarVisible_ = true;
};
