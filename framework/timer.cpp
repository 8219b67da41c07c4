/*
 * Drives a QTimer from a mode, a period and an enabled flag, and runs Action through Dispatch at
 * each timeout. Mode 0 is off, 1 fires once, and other values repeat.
 */
#include "framework/timer.h"

#include <QTimer>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Dispatch([this] { fire(); }); });
}

Timer::~Timer() = default;

const PropertyTable& Timer::properties() const { return TimerProperties(); }

void Timer::assignProperty(std::size_t id, const PropertyValue& value) {
  std::string_view name = TimerProperties().at(id).name;
  if (name == "Mode") SetMode(PropertyInteger(value));
  else if (name == "Period") SetPeriod(PropertyInteger(value));
  else if (name == "Enabled") SetEnabled(PropertyBoolean(value));
}

void Timer::SetMode(Integer mode) {
  mode_ = mode;
  sync();
}

void Timer::SetPeriod(Integer milliseconds) {
  period_ = milliseconds;
  // A stopped timer only keeps the new period, which sync uses at the next start.
  if (timer_->isActive()) timer_->setInterval(std::max<Integer>(period_, 1));
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  sync();
}

void Timer::sync() {
  if (mode_ == 0 || !enabled_) {
    timer_->stop();
    return;
  }
  timer_->setSingleShot(mode_ == 1);
  // Starting a running timer begins its period anew; a period of 0 or less becomes 1 ms.
  timer_->start(std::max<Integer>(period_, 1));
}

bool Timer::isRunning() const { return timer_->isActive(); }

void Timer::fire() {
  // A single-shot timer is off once it has fired; its handler may start it again.
  if (mode_ == 1) mode_ = 0;
  // Runs after the reset, so that a mode set by the handler is not overwritten.
  Action();
}
