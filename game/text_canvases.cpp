#include "game/text_canvases.h"

#include "framework/core/class_tables.h"
#include "framework/graphics.h"
#include "game/board_font.h"

namespace {

// p_Text is the one property that follows Canvas's in both classes' table.
bool AssignText(std::string& text, std::size_t id, const PropertyValue& value) {
  if (id != TextCanvasProperties().firstOwnId()) return false;
  text = PropertyString(value);
  return true;
}

void UseBoardFont(Graphics& g, Color colour) {
  g.Bold = true;
  g.TextFont = kBoardFont;
  g.TextSize = 14;
  g.ForeColor = colour;
}

}  // namespace

const PropertyTable& MassageCanvas::properties() const { return TextCanvasProperties(); }

void MassageCanvas::assignProperty(std::size_t id, const PropertyValue& value) {
  if (!AssignText(p_Text, id, value)) Canvas::assignProperty(id, value);
}

void MassageCanvas::Paint(Graphics& g) {
  // One line, never wrapped: a long end message is cut off at the canvas's right edge.
  UseBoardFont(g, RGB(0, 0, 255));
  g.DrawString(p_Text, 10, 16);
  raisePaintEvent("Paint", g);
}

const PropertyTable& InfoCanvas::properties() const { return TextCanvasProperties(); }

void InfoCanvas::assignProperty(std::size_t id, const PropertyValue& value) {
  if (!AssignText(p_Text, id, value)) Canvas::assignProperty(id, value);
}

void InfoCanvas::Paint(Graphics& g) {
  // Each CR of the panel text starts a new line at the left edge.
  UseBoardFont(g, RGB(255, 255, 255));
  g.DrawString(p_Text, 0, 16);
  // A Paint handler of the panel draws in the large style; the panel itself draws nothing
  // more with it.
  g.TextSize = 40;
  g.Italic = true;
  raisePaintEvent("Paint", g);
}
