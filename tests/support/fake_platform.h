#pragma once
// The platform that tests and benchmarks install in place of the desktop's. It answers the
// open dialog from a queue, picks a contextual menu's row through a chooser and names the
// resources folder, where it is told to; and it notes every open dialog, sound, beep and
// quit request asked for. What it is not told to answer, it passes on to the desktop's, so
// that a sound still reaches the audio output and a quit still ends the event loop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/types.h"
#include "framework/platform.h"

class FakePlatform final : public Platform {
 public:
  using MenuChooser = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

  // Installs itself as the framework's platform for its life, and as the one the functions
  // of namespace fake reach; puts the one before back at its end.
  FakePlatform();
  ~FakePlatform() override;
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  std::optional<std::string> ChooseOpenFile(std::string_view fileTypeNames) override;
  std::optional<std::string> ChooseContextMenuRow(const std::vector<std::string>& rows) override;
  void PlaySound(Sound& sound) override;
  void Beep() override;
  void Quit(Integer status) override;
  std::optional<std::string> ResourcesFolder() override;

  // The newest FakePlatform alive; the program aborts when there is none.
  static FakePlatform& Installed();

  std::vector<std::optional<std::string>> dialogResults;  // answered in order, then the desktop's
  int dialogCount = 0;
  std::string lastDialogTypes;
  MenuChooser menuChooser;  // empty: the desktop's menu
  std::optional<std::string> resourcesFolder;
  std::vector<Integer> playedSounds;  // resource IDs
  int beepCount = 0;
  std::vector<Integer> quitRequests;  // statuses

 private:
  Platform* before_ = nullptr;
  FakePlatform* outer_ = nullptr;
};

// The installed FakePlatform, as the tests use it.
namespace fake {

// The next open dialog returns this path, or Cancel for nullopt, without showing itself.
// Results queue up; with none queued the real dialog is shown.
void QueueOpenDialogResult(std::optional<std::string> path);
// How many dialogs were asked for, and the file type names of the last one.
int OpenDialogCount();
std::string LastOpenDialogTypes();

// Every Sound.Play (its resource ID) and every Beep since the last clear.
std::vector<Integer> PlayedSounds();
int BeepCount();
// The quit requests made since the last clear (their statuses).
std::vector<Integer> QuitRequests();
// Forgets the sounds, beeps, quit requests and dialogs noted so far.
void ClearRecords();

// Pictures and sounds are read from this folder instead (nullopt: the usual places).
void SetResourcesDirectory(std::optional<std::string> folder);
// The contextual menu asks this for the chosen row instead of showing itself; it gets the
// rows ("-" for a separator) and returns the chosen text or nullopt. nullptr: the real menu.
void SetContextMenuChooser(FakePlatform::MenuChooser chooser);

}  // namespace fake
