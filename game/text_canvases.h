#pragma once
// The message line and the information panel: canvases that draw their text when painted.

#include <string>

#include "framework/canvas.h"

class MassageCanvas : public Canvas {
 public:
  std::string p_Text;
  std::string_view className() const override { return "MassageCanvas"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;
  void Paint(Graphics& g) override;
};

class InfoCanvas : public Canvas {
 public:
  std::string p_Text;
  std::string_view className() const override { return "InfoCanvas"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;
  void Paint(Graphics& g) override;
};
