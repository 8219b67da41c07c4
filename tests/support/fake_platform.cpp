/*
 * Notes what the program asks of the platform and answers from prepared values, or hands the
 * request to the platform that was installed before. The functions of namespace fake reach the
 * newest instance through one file-wide pointer, so tests need no reference to it.
 */
#include "support/fake_platform.h"

#include <cstdio>
#include <cstdlib>

#include "framework/resources.h"

namespace {

FakePlatform* g_installed = nullptr;

}  // namespace

// SetPlatform hands back the platform it replaces, and outer_ takes the old pointer before the
// body overwrites it.
FakePlatform::FakePlatform() : before_(SetPlatform(this)), outer_(g_installed) { g_installed = this; }

// Instances must end in the reverse order of their creation, or a destroyed one would be put back.
FakePlatform::~FakePlatform() {
  g_installed = outer_;
  SetPlatform(before_);
}

FakePlatform& FakePlatform::Installed() {
  if (!g_installed) {
    std::fputs("no FakePlatform is installed\n", stderr);
    std::abort();
  }
  return *g_installed;
}

std::optional<std::string> FakePlatform::ChooseOpenFile(std::string_view fileTypeNames) {
  ++dialogCount;
  lastDialogTypes = std::string(fileTypeNames);
  // Only an empty queue reaches the real dialog; a queued nullopt is an answer, Cancel.
  if (dialogResults.empty()) return before_->ChooseOpenFile(fileTypeNames);
  std::optional<std::string> result = std::move(dialogResults.front());
  dialogResults.erase(dialogResults.begin());
  return result;
}

std::optional<std::string> FakePlatform::ChooseContextMenuRow(const std::vector<std::string>& rows) {
  return menuChooser ? menuChooser(rows) : before_->ChooseContextMenuRow(rows);
}

void FakePlatform::PlaySound(Sound& sound) {
  playedSounds.push_back(sound.resourceId());
  // The sound is noted first, then really played.
  before_->PlaySound(sound);
}

void FakePlatform::Beep() {
  ++beepCount;
  before_->Beep();
}

void FakePlatform::Quit(Integer status) {
  quitRequests.push_back(status);
  before_->Quit(status);
}

std::optional<std::string> FakePlatform::ResourcesFolder() {
  return resourcesFolder ? resourcesFolder : before_->ResourcesFolder();
}

namespace fake {

void QueueOpenDialogResult(std::optional<std::string> path) {
  FakePlatform::Installed().dialogResults.push_back(std::move(path));
}
int OpenDialogCount() { return FakePlatform::Installed().dialogCount; }
std::string LastOpenDialogTypes() { return FakePlatform::Installed().lastDialogTypes; }

std::vector<Integer> PlayedSounds() { return FakePlatform::Installed().playedSounds; }
int BeepCount() { return FakePlatform::Installed().beepCount; }
std::vector<Integer> QuitRequests() { return FakePlatform::Installed().quitRequests; }

// Queued dialog results, the menu chooser, the resources folder and the last dialog's file types
// stay as they are.
void ClearRecords() {
  FakePlatform& platform = FakePlatform::Installed();
  platform.playedSounds.clear();
  platform.beepCount = 0;
  platform.quitRequests.clear();
  platform.dialogCount = 0;
}

void SetResourcesDirectory(std::optional<std::string> folder) {
  FakePlatform::Installed().resourcesFolder = std::move(folder);
}

void SetContextMenuChooser(FakePlatform::MenuChooser chooser) {
  FakePlatform::Installed().menuChooser = std::move(chooser);
}

}  // namespace fake
