#pragma once
// The root of the framework's object model: objects with a property table, and the event
// handler registry that controls and timers share.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/property_table.h"
#include "framework/core/types.h"

class Graphics;
class Window;

// The framework's nil-object error: a control, window or object that was asked for by name
// and does not exist. It is the only exception the framework raises for the program.
class NilObjectException : public std::runtime_error {
 public:
  explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  virtual std::string_view className() const { return "Object"; }
  // The cumulative property table of the object's class.
  virtual const PropertyTable& properties() const;
  // Assigns one property by its id, as an assignment in code would. An id the class has no
  // setter for (object, picture, array and bookkeeping properties) is ignored.
  virtual void assignProperty(std::size_t id, const PropertyValue& value);
};

// Event handlers of one object, by event name. Raising an event with no handler does nothing.
class EventSource {
 public:
  using ActionHandler = std::function<void()>;
  using MouseHandler = std::function<bool(Integer x, Integer y)>;
  using PaintHandler = std::function<void(Graphics& g)>;
  using TextHandler = std::function<void(const std::string& text)>;

  void installHandler(std::string_view event, ActionHandler handler);
  void installHandler(std::string_view event, MouseHandler handler);
  void installHandler(std::string_view event, PaintHandler handler);
  void installHandler(std::string_view event, TextHandler handler);
  bool hasHandler(std::string_view event) const;

  // Each returns false (or nullopt) when no handler of that shape is installed.
  bool raiseEvent(std::string_view event);
  std::optional<bool> raiseMouseEvent(std::string_view event, Integer x, Integer y);
  bool raisePaintEvent(std::string_view event, Graphics& g);
  bool raiseTextEvent(std::string_view event, const std::string& text);

  // The window that holds this control or timer (set when it is added to a window).
  Window* ownerWindow() const { return ownerWindow_; }
  void setOwnerWindow(Window* window) { ownerWindow_ = window; }

 private:
  struct Slot {
    std::string event;
    ActionHandler action;
    MouseHandler mouse;
    PaintHandler paint;
    TextHandler text;
  };
  Slot& slotFor(std::string_view event);
  const Slot* findSlot(std::string_view event) const;

  std::vector<Slot> slots_;
  Window* ownerWindow_ = nullptr;
};
