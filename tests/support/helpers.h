#pragma once
// Helpers for tests and benchmarks that drive the framework: a drop delivered as from the
// desktop, the event loop run until a condition holds, a fresh start without windows and
// the audio module loaded on purpose.

#include <functional>
#include <vector>

#include "framework/files.h"

class Window;

namespace support {

// Delivers a drop to the window as the window's drop handling would (items it does not
// accept are left out).
void Drop(Window& window, std::vector<DragItem::Item> items);

// Runs the event loop until condition holds or timeoutMs pass; returns the condition.
bool RunEventLoopUntil(const std::function<bool()>& condition, int timeoutMs);
// Runs the event loop for ms milliseconds.
void RunEventLoopFor(int ms);

// Destroys every window the framework holds and the application object (a test's fresh
// start).
void DestroyAllWindows();

// Loads the audio module now rather than at the first sound, so that a test can tell it is
// there; later sounds play through it (silently without a device). False when it cannot be
// loaded.
bool LoadAudioModule();

}  // namespace support
