#pragma once
// A timer: Mode 0 stops it, 1 fires once a Period later, 2 fires every Period. Action is
// raised from the event loop, never inside the code that set the timer.

#include <memory>

#include "framework/object.h"

class QTimer;

class Timer : public Object, public EventSource {
 public:
  Timer();
  ~Timer() override;

  std::string_view className() const override { return "Timer"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  Integer Mode() const { return mode_; }
  // Setting a running mode (re)starts the timer with the current period.
  void SetMode(Integer mode);
  Integer Period() const { return period_; }
  // A running timer goes on with the new period.
  void SetPeriod(Integer milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The timer's own event; the default raises the installed Action handler.
  virtual void Action() { raiseEvent("Action"); }

  // Whether a firing is pending (for tests and the framework).
  bool isRunning() const;
  // The framework's entry point when the Qt timer fires.
  void fire();

 private:
  void sync();
  std::unique_ptr<QTimer> timer_;
  Integer mode_ = 2;
  Integer period_ = 1000;
  bool enabled_ = true;
};
