#pragma once
#include "framework/control.h"

// A push button; a click, or Push in code, raises Action at once.
class PushButton : public RectControl, public TextStyle {
 public:
  PushButton();
  std::string_view className() const override { return "PushButton"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Default() const { return default_; }
  // The default button is pushed by Return or Enter anywhere in its window, except while a
  // popup (drop-down list, menu, contextual menu) is open: the popup gets the key.
  void SetDefault(bool isDefault);
  bool Cancel = false;
  void applyTextStyle();

  // Runs the Action handler at once, as a click would.
  void Push();
  virtual void Action() { raiseEvent("Action"); }

 private:
  std::string caption_;
  bool default_ = false;
};
