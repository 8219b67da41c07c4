#pragma once
// The framework's construction services: controls fetched by name and index, property
// lists applied, window methods installed as event handlers.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/object.h"
#include "framework/window.h"

// The control of that name, or nullptr.
Object* RuntimeWindowControlByName(Window& window, std::string_view name);
Object* RuntimeWindowControlByNameIndex(Window& window, std::string_view name, Integer index);

// The control of that name as T; the nil-object error when there is none (or of another class).
template <class T>
T& ControlByName(Window& window, std::string_view name) {
  T* control = dynamic_cast<T*>(RuntimeWindowControlByName(window, name));
  if (!control) throw NilObjectException("no control named " + std::string(name));
  return *control;
}
template <class T>
T& ControlByNameIndex(Window& window, std::string_view name, Integer index) {
  // The cells are fetched a thousand times per board set-up: a static_cast after a checked
  // lookup keeps that cheap, and every element of an array is of the array's class.
  Object* found = RuntimeWindowControlByNameIndex(window, name, index);
  if (!found) {
    throw NilObjectException("no control " + std::string(name) + "(" + std::to_string(index) + ")");
  }
  return static_cast<T&>(*found);
}

// Applies a property list to the object, entry by entry in list order. A malformed list is
// applied up to nothing: none of its entries is assigned.
void RuntimeMassPropertySetter(Object& object, std::span<const std::uint8_t> list);

// Installs a method of the window that holds the control as the handler of one event. The
// method may take the raising control (as its own class) or nothing.
template <class W>
void RuntimeInstallInstanceEventHandler(EventSource& control, std::string_view event,
                                        void (W::*method)()) {
  W* window = static_cast<W*>(control.ownerWindow());
  control.installHandler(event, EventSource::ActionHandler([window, method] { (window->*method)(); }));
}
template <class W, class S>
void RuntimeInstallInstanceEventHandler(S& control, std::string_view event, void (W::*method)(S&)) {
  W* window = static_cast<W*>(control.ownerWindow());
  S* sender = &control;
  control.installHandler(event,
                         EventSource::ActionHandler([window, method, sender] { (window->*method)(*sender); }));
}
template <class W>
void RuntimeInstallInstanceEventHandler(EventSource& control, std::string_view event,
                                        bool (W::*method)(Integer, Integer)) {
  W* window = static_cast<W*>(control.ownerWindow());
  control.installHandler(event, EventSource::MouseHandler([window, method](Integer x, Integer y) {
                           return (window->*method)(x, y);
                         }));
}
template <class W, class S>
void RuntimeInstallInstanceEventHandler(S& control, std::string_view event,
                                        bool (W::*method)(S&, Integer, Integer)) {
  W* window = static_cast<W*>(control.ownerWindow());
  S* sender = &control;
  control.installHandler(event, EventSource::MouseHandler([window, method, sender](Integer x, Integer y) {
                           return (window->*method)(*sender, x, y);
                         }));
}
template <class W>
void RuntimeInstallInstanceEventHandler(EventSource& control, std::string_view event,
                                        void (W::*method)(Graphics&)) {
  W* window = static_cast<W*>(control.ownerWindow());
  control.installHandler(event,
                         EventSource::PaintHandler([window, method](Graphics& g) { (window->*method)(g); }));
}
template <class W, class S>
void RuntimeInstallInstanceEventHandler(S& control, std::string_view event,
                                        void (W::*method)(S&, Graphics&)) {
  W* window = static_cast<W*>(control.ownerWindow());
  S* sender = &control;
  control.installHandler(event, EventSource::PaintHandler([window, method, sender](Graphics& g) {
                           (window->*method)(*sender, g);
                         }));
}
