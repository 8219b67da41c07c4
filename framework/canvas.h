#pragma once
// A canvas: a transparent control that shows its Backdrop picture, then raises Paint.

#include <memory>

#include "framework/control.h"

class Picture;
class QPainter;

class Canvas : public RectControl {
 public:
  Canvas();
  ~Canvas() override;

  std::string_view className() const override { return "Canvas"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
  // Setting the backdrop shows it at once (through a repaint).
  void SetBackdrop(std::shared_ptr<Picture> picture);

  bool AcceptFocus = false;
  bool AcceptTabs = false;
  bool UseFocusRing = true;
  bool EraseBackground = true;

  // The canvas's drawing surface: during a paint, the surface being painted; otherwise a
  // canvas-sized image kept by the canvas and shown under its Paint at every paint.
  Graphics& graphics();

  // Events that subclasses implement themselves; the defaults raise the handlers.
  virtual void Paint(Graphics& g);
  virtual bool MouseDown(Integer x, Integer y);
  virtual void MouseUp(Integer x, Integer y);

  // The framework's paint and mouse entry points (called by the widget).
  void paintFromWidget(QPainter& painter);
  bool mouseDownFromWidget(Integer x, Integer y);
  void mouseUpFromWidget(Integer x, Integer y);

 private:
  std::shared_ptr<Picture> backdrop_;
  std::shared_ptr<Picture> surface_;
  Graphics* painting_ = nullptr;
};
