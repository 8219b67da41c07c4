#pragma once
#include "framework/control.h"

// A panel of pages; this program's has a single page, so it is a plain container.
class PagePanel : public RectControl {
 public:
  PagePanel();
  std::string_view className() const override { return "PagePanel"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;
  Integer Value = 0;
  Integer PanelCount = 1;
};

// A framed panel that holds other controls.
class Placard : public RectControl {
 public:
  Placard();
  std::string_view className() const override { return "Placard"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;
  bool Value = false;
};
