/*
 * Declares a label control that keeps its own copies of text, alignment and colour, so the getters
 * answer without asking the widget, while the setters update both.
 */
#pragma once
#include "framework/control.h"

// A label. TextAlign 0 left, 1 centre, 2 right.
class StaticText : public RectControl, public TextStyle {
 public:
  StaticText();
  std::string_view className() const override { return "StaticText"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  Integer TextAlign() const { return align_; }
  void SetTextAlign(Integer align);
  Color TextColor() const { return color_; }
  void SetTextColor(Color color);
  bool MultiLine = false;
  std::string DataSource, DataField;
  // assignProperty calls this once a style property has been taken, to refresh the widget's font.
  void applyTextStyle();

 private:
  std::string text_;
  Integer align_ = 0;
  Color color_{0, 0, 0};
};
