/*
 * Finds the audio module on disk, loads it with dlopen and asks its entry point for the output.
 * The outcome is kept in two file-level variables, so later calls return the same output or
 * nullptr without touching the disk.
 */
#include "framework/audio_module.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <cstdio>

#include "framework/audio/audio_output.h"
#include "framework/install_folders.h"
#include "framework/qt_text.h"

namespace {

enum class ModuleState { NotLoaded, Loaded, Failed };
ModuleState g_moduleState = ModuleState::NotLoaded;
audio::Output* g_output = nullptr;

constexpr const char* kModuleFileName = "vantorelle_audio.so";

}  // namespace

std::string AudioModulePath() {
  // The list must not be empty, since the fallback below takes its first folder.
  const QStringList candidates = CandidateFolders(InstalledPart::AudioModule);
  for (const QString& folder : candidates) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(kModuleFileName);
    if (QFileInfo::exists(path)) return toStdString(path);
  }
  // None is there: the load fails and says where it looked first.
  return toStdString(candidates.front() + QLatin1Char('/') + QLatin1String(kModuleFileName));
}

audio::Output* LoadAudioModule() {
  if (g_moduleState != ModuleState::NotLoaded) return g_output;
  // Assumed failed until the end, so each early return below leaves the state that stops another
  // try.
  g_moduleState = ModuleState::Failed;
  const std::string path = AudioModulePath();
  // Never unloaded: its sinks and the backend it loads stay to the end of the process.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "vantorelle: no sound: %s\n", dlerror());
    return nullptr;
  }
  using EntryPoint = audio::Output* (*)(int);
  auto entry = reinterpret_cast<EntryPoint>(dlsym(module, kAudioOutputEntryPoint));
  // A missing entry point and a refused interface version both end as nullptr and share one
  // message.
  g_output = entry ? entry(audio::kInterfaceVersion) : nullptr;
  if (!g_output) {
    std::fprintf(stderr, "vantorelle: no sound: %s is of another build\n", path.c_str());
    return nullptr;
  }
  g_moduleState = ModuleState::Loaded;
  return g_output;
}
