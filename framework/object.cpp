/*
 * Backs an object model with a registry of event handlers, searched by event name. Installing a
 * handler finds or makes the slot for that name; raising looks the slot up without making one and
 * runs the function of the matching shape. The base object has an empty property table and ignores
 * assignments, so derived classes override both.
 */
#include "framework/object.h"

const PropertyTable& Object::properties() const {
  static const PropertyTable empty(nullptr, {});
  return empty;
}

void Object::assignProperty(std::size_t, const PropertyValue&) {}

// The returned reference holds only until the next new event name, since push_back may move the
// slots. Callers assign through it at once.
EventSource::Slot& EventSource::slotFor(std::string_view event) {
  for (auto& slot : slots_) {
    if (slot.event == event) return slot;
  }
  slots_.push_back(Slot{std::string(event), {}, {}, {}, {}});
  return slots_.back();
}

const EventSource::Slot* EventSource::findSlot(std::string_view event) const {
  for (const auto& slot : slots_) {
    if (slot.event == event) return &slot;
  }
  return nullptr;
}

// Replaces an earlier action handler for the event; handlers of the other shapes in the same slot
// stay.
void EventSource::installHandler(std::string_view event, ActionHandler handler) {
  slotFor(event).action = std::move(handler);
}
void EventSource::installHandler(std::string_view event, MouseHandler handler) {
  slotFor(event).mouse = std::move(handler);
}
void EventSource::installHandler(std::string_view event, PaintHandler handler) {
  slotFor(event).paint = std::move(handler);
}
void EventSource::installHandler(std::string_view event, TextHandler handler) {
  slotFor(event).text = std::move(handler);
}

// True for a handler of any shape, so raiseEvent can still return false for an event that has only
// a mouse handler.
bool EventSource::hasHandler(std::string_view event) const {
  const Slot* slot = findSlot(event);
  return slot && (slot->action || slot->mouse || slot->paint || slot->text);
}

bool EventSource::raiseEvent(std::string_view event) {
  const Slot* slot = findSlot(event);
  if (!slot || !slot->action) return false;
  // A copy: the handler may install another handler for the same event.
  auto handler = slot->action;
  handler();
  return true;
}

// Keeps "no handler" (nullopt) apart from a handler that ran and answered false.
std::optional<bool> EventSource::raiseMouseEvent(std::string_view event, Integer x, Integer y) {
  const Slot* slot = findSlot(event);
  if (!slot || !slot->mouse) return std::nullopt;
  auto handler = slot->mouse;
  return handler(x, y);
}

bool EventSource::raisePaintEvent(std::string_view event, Graphics& g) {
  const Slot* slot = findSlot(event);
  if (!slot || !slot->paint) return false;
  auto handler = slot->paint;
  handler(g);
  return true;
}

bool EventSource::raiseTextEvent(std::string_view event, const std::string& text) {
  const Slot* slot = findSlot(event);
  if (!slot || !slot->text) return false;
  auto handler = slot->text;
  handler(text);
  return true;
}
