/*
 * Joins a Canvas to the Qt widget that stands for it on screen. The widget passes paint and mouse
 * events to the canvas's entry points, through Dispatch, and these call the virtual Paint,
 * MouseDown and MouseUp, whose defaults raise the program's handlers. Drawing outside a paint goes
 * to a kept picture, which the next paint shows.
 */
#include "framework/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/graphics.h"
#include "framework/qt_text.h"

namespace {

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(Canvas& canvas) : canvas_(canvas) {
    // Transparent where it draws nothing: the board cells show the background beneath.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Dispatch([&] { canvas_.paintFromWidget(painter); });
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Stays false if the handler throws, so the press is then ignored and Qt offers it to the
    // parent widget.
    bool handled = false;
    Dispatch([&] {
      handled = canvas_.mouseDownFromWidget(static_cast<Integer>(event->position().x()),
                                            static_cast<Integer>(event->position().y()));
    });
    event->setAccepted(handled);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    Dispatch([&] {
      canvas_.mouseUpFromWidget(static_cast<Integer>(event->position().x()),
                                static_cast<Integer>(event->position().y()));
    });
  }

 private:
  Canvas& canvas_;
};

}  // namespace

Canvas::Canvas() { setWidget(new CanvasWidget(*this)); }

Canvas::~Canvas() = default;

const PropertyTable& Canvas::properties() const { return CanvasProperties(); }

void Canvas::assignProperty(std::size_t id, const PropertyValue& value) {
  // Ids below the first own id belong to the inherited properties, so the base class assigns them.
  if (id < CanvasProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = CanvasProperties().at(id).name;
  if (name == "AcceptFocus") {
    AcceptFocus = PropertyBoolean(value);
    widget()->setFocusPolicy(AcceptFocus ? Qt::StrongFocus : Qt::NoFocus);
  } else if (name == "AcceptTabs") {
    AcceptTabs = PropertyBoolean(value);
  } else if (name == "UseFocusRing") {
    UseFocusRing = PropertyBoolean(value);
  } else if (name == "EraseBackground") {
    EraseBackground = PropertyBoolean(value);
  }
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
  // Compares the pointers, not the pixels: setting the same picture again after drawing into it
  // asks for no repaint.
  if (backdrop_ == picture) return;
  backdrop_ = std::move(picture);
  widget()->update();
}

Graphics& Canvas::graphics() {
  if (painting_) return *painting_;
  // A change of size starts a new picture: going from 100 by 50 to 120 by 50 drops what was drawn
  // before.
  if (!surface_ || surface_->Width() != Width() || surface_->Height() != Height()) {
    surface_ = NewPicture(std::max(Width(), 1), std::max(Height(), 1), 32);
  }
  // Only schedules a repaint, so what the caller draws after this returns is still shown by it.
  widget()->update();
  return surface_->graphics();
}

void Canvas::Paint(Graphics& g) { raisePaintEvent("Paint", g); }

bool Canvas::MouseDown(Integer x, Integer y) {
  // A press for which no handler gives an answer counts as not handled.
  return raiseMouseEvent("MouseDown", x, y).value_or(false);
}

void Canvas::MouseUp(Integer x, Integer y) { raiseMouseEvent("MouseUp", x, y); }

void Canvas::paintFromWidget(QPainter& painter) {
  // The order makes the layers: backdrop at the bottom, then the kept surface, then whatever Paint
  // draws.
  if (backdrop_) painter.drawImage(0, 0, backdrop_->image());
  if (surface_) painter.drawImage(0, 0, surface_->image());
  Graphics g(&painter, Width(), Height());
  painting_ = &g;
  // Clears painting_ even when Paint throws; otherwise graphics() would go on returning the local
  // g after it is gone.
  struct Reset {
    Graphics*& slot;
    ~Reset() { slot = nullptr; }
  } reset{painting_};
  Paint(g);
}

bool Canvas::mouseDownFromWidget(Integer x, Integer y) {
  MouseX = x;
  MouseY = y;
  return MouseDown(x, y);
}

void Canvas::mouseUpFromWidget(Integer x, Integer y) { MouseUp(x, y); }
