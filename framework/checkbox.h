#pragma once
#include "framework/control.h"

// A check box; a change of Value, by the user or in code, raises Action.
class CheckBox : public RectControl, public TextStyle {
 public:
  CheckBox();
  std::string_view className() const override { return "CheckBox"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Value() const;
  void SetValue(bool value);
  std::string DataSource, DataField;
  void applyTextStyle();
  virtual void Action() { raiseEvent("Action"); }

 private:
  std::string caption_;
};
