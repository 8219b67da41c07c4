/*
 * Drives the framework from outside for tests, mostly by pumping Qt's event loop in short slices
 * against a deadline.
 */
#include "support/helpers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include "framework/application.h"
#include "framework/audio_module.h"
#include "framework/window.h"

namespace support {

void Drop(Window& window, std::vector<DragItem::Item> items) { window.dropItems(std::move(items)); }

bool RunEventLoopUntil(const std::function<bool()>& condition, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    // The condition gets a last look, as it may have come true since the loop tested it.
    if (deadline.hasExpired()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents();
    if (!condition()) QThread::usleep(500);
  }
  return true;
}

void RunEventLoopFor(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::usleep(500);
  }
}

void DestroyAllWindows() { RuntimeExit(); }

// The leading :: picks the framework's function; without it this one would call itself.
bool LoadAudioModule() { return ::LoadAudioModule() != nullptr; }

}  // namespace support
