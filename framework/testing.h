#pragma once
// Seams for tests: what the open dialog returns, drops, a recorder of sounds and beeps, the
// contextual menu's choice, and running the event loop until a condition holds. A user of
// the program never reaches them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/types.h"
#include "framework/files.h"

class Window;

namespace seams {

// The next open dialog returns this path, or Cancel for nullopt, without showing itself.
// Results queue up; with none queued the real dialog is shown.
void QueueOpenDialogResult(std::optional<std::string> path);
// How many dialogs were asked for, and the file type names of the last one.
int OpenDialogCount();
std::string LastOpenDialogTypes();

// Delivers a drop to the window as the window's drop handling would (items it does not
// accept are left out).
void Drop(Window& window, std::vector<DragItem::Item> items);

// Every Sound.Play (its resource ID) and every Beep, in order, since the last clear.
std::vector<Integer> PlayedSounds();
int BeepCount();
void ClearRecords();
// Loads the audio module as if a sound server could be reached, so that later sounds play
// through it (silently without a device); false when it cannot be loaded.
bool LoadAudioModule();
// Pictures and sounds are read from this folder instead (for tests of missing resources).
void SetResourcesDirectory(std::optional<std::string> folder);

// The contextual menu asks this for the chosen row instead of showing itself; it gets the
// rows ("-" for a separator) and returns the chosen text or nullopt.
void SetContextMenuChooser(
    std::function<std::optional<std::string>(const std::vector<std::string>&)> chooser);

// The quit requests made since the last clear (their statuses).
std::vector<Integer> QuitRequests();

// Runs the event loop until condition holds or timeoutMs pass; returns the condition.
bool RunEventLoopUntil(const std::function<bool()>& condition, int timeoutMs);
// Runs the event loop for ms milliseconds.
void RunEventLoopFor(int ms);

// Closes and destroys every window the framework holds (a test's fresh start).
void DestroyAllWindows();

}  // namespace seams
