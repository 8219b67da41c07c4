#pragma once
// The application's resources: pictures and sounds stored as files named by resource ID
// (<id>.png, <id>.wav) in the resources folder.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/types.h"

class Picture;

// A sound, decoded into memory when it is fetched, so that its Play starts at once. The
// audio output is looked up after the first window is painted (a sound asked for before
// that plays then), through the audio module, which the first sound loads; without the
// module, a server or a device it plays nothing, silently.
class Sound {
 public:
  Sound(Integer resourceId, std::vector<char> pcm, int sampleRate, int channels);
  ~Sound();
  // Plays the sound through the current platform, which for the desktop's means
  // startOnOutput.
  void Play();
  void Stop();
  Integer resourceId() const { return id_; }
  // The framework's own: starts the sound on the audio output (once the output has been
  // looked up, when it has not been yet).
  void startOnOutput();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Integer id_;
};

class ResourceFork {
 public:
  // nullptr when the resource is missing or unreadable.
  std::shared_ptr<Picture> GetPicture(Integer id);
  std::shared_ptr<Sound> GetSound(Integer id);
};

// The application's resource file.
ResourceFork& AppResourceFork();
// The folder the resources are read from: the first of the candidate folders
// (install_folders.h) that exists, else the first of them.
std::string ResourcesDirectory();
// Says on stderr that no candidate folder exists, naming them all: the window still opens,
// and without the line nothing would tell why its board is blank and it plays no sound.
// Says nothing when a folder is found or the platform names one.
void ReportMissingResources();
