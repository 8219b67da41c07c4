#pragma once
// Controls: Control (name, index, window) and RectControl (a control with a place on the
// window, over a Qt widget). Left and Top are window coordinates, whatever the container.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/object.h"

class QWidget;
class Graphics;

class Control : public Object, public EventSource {
 public:
  std::string Name;
  Integer Index = kNoIndex;
  Integer TabPanelIndex = 0;
  Integer PanelIndex = 0;
  Integer MouseX = 0;
  Integer MouseY = 0;

  std::string_view className() const override { return "Control"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  Window* window() const { return ownerWindow(); }

  // The control handles the menu item of that name itself (while it has the focus).
  void addMenuHandler(std::string_view itemName, std::function<bool()> handler);
  // Runs the control's handler for the item; nullopt when it has none.
  std::optional<bool> handleMenuItem(std::string_view itemName);

  // Raised by the framework when the menus are about to be shown or a shortcut is used,
  // while the control has the focus.
  virtual void EnableMenuItems() {}
  // Raised by the window when it opens, before the window's own Open.
  virtual void OpenEvent() { raiseEvent("Open"); }

 private:
  std::vector<std::pair<std::string, std::function<bool()>>> menuHandlers_;
};

class RectControl : public Control {
 public:
  RectControl();
  ~RectControl() override;

  std::string_view className() const override { return "RectControl"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  // The framework's default set-up of a control: places its widget on the window.
  void Construct();

  Integer Left() const { return left_; }
  Integer Top() const { return top_; }
  Integer Width() const { return width_; }
  Integer Height() const { return height_; }
  void SetLeft(Integer v);
  void SetTop(Integer v);
  void SetWidth(Integer v);
  void SetHeight(Integer v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  const std::string& HelpTag() const { return helpTag_; }
  void SetHelpTag(std::string_view text);
  // The Name of the containing control, "" for the window itself.
  const std::string& InitialParent() const { return initialParent_; }
  void SetInitialParent(std::string_view name);

  bool LockLeft = false;
  bool LockTop = false;
  bool LockRight = false;
  bool LockBottom = false;
  bool AutoDeactivate = true;
  bool Active = true;

  // Asks for a repaint through the event loop.
  void Refresh(bool eraseBackground = true);

  // The framework's own access to the widget.
  QWidget* widget() const { return widget_; }
  // Moves the control when its window's content width changes, by its locks.
  void applyWindowWidthChange(Integer delta);

 protected:
  // Subclasses create their widget in their constructor and hand it over here: the control
  // owns a widget without a parent until the widget is put in its window, whose Qt side owns
  // it from then on (and destroys it after the controls).
  void setWidget(QWidget* widget);
  RectControl* parentControl() const;
  void placeWidget();

 private:
  void setWidgetParent(QWidget* parent);

  QWidget* widget_ = nullptr;
  std::unique_ptr<QWidget> unparentedWidget_;  // the widget, until it has a parent
  Integer left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string helpTag_;
  std::string initialParent_;
};

// Text style properties that several controls share.
struct TextStyle {
  std::string TextFont = "System";
  Integer TextSize = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};
