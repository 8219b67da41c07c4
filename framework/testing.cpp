/*
 * Drives the framework by reading and writing the shared State() record and by pumping Qt's event
 * loop. Queued dialog results, the resources folder and the menu chooser have to be set before the
 * action that uses them; the logs and counts are read after it.
 */
#include "framework/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include "framework/audio_module.h"
#include "framework/framework_state.h"
#include "framework/window.h"
#include "framework/window_internal.h"

namespace seams {

void QueueOpenDialogResult(std::optional<std::string> path) { State().dialogResults.push_back(std::move(path)); }
int OpenDialogCount() { return State().dialogCount; }
std::string LastOpenDialogTypes() { return State().lastDialogTypes; }

void Drop(Window& window, std::vector<DragItem::Item> items) {
  auto kept = FilterDropItems(window, std::move(items));
  if (kept.empty()) return;
  DragItem drag(std::move(kept));
  window.deliverDrop(drag);
}

std::vector<Integer> PlayedSounds() {
  std::vector<Integer> played;
  for (Integer id : State().soundLog) {
    // A beep is logged as kBeepRecord instead of a resource ID: a log of 128, kBeepRecord, 129
    // returns 128, 129.
    if (id != kBeepRecord) played.push_back(id);
  }
  return played;
}

int BeepCount() { return State().beepCount; }

// Queued dialog results, the last dialog's types and the overrides stay as they were.
void ClearRecords() {
  State().soundLog.clear();
  State().beepCount = 0;
  State().quitRequests.clear();
  State().dialogCount = 0;
}

bool LoadAudioModule() { return ::LoadAudioModule() != nullptr; }

void SetResourcesDirectory(std::optional<std::string> folder) { State().resourcesOverride = std::move(folder); }

void SetContextMenuChooser(std::function<std::optional<std::string>(const std::vector<std::string>&)> chooser) {
  State().contextMenuChooser = std::move(chooser);
}

std::vector<Integer> QuitRequests() { return State().quitRequests; }

bool RunEventLoopUntil(const std::function<bool()>& condition, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    if (deadline.hasExpired()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents();
    // The condition can run twice in a round, so it must bear repeated calls; the sleep keeps the
    // wait from spinning.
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

void DestroyAllWindows() {
  // The windows go first, while the application object still exists for whatever their destructors
  // run.
  State().windows.clear();
  State().started = false;
  State().app.reset();
}

}  // namespace seams
