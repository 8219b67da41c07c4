#pragma once
// What the framework asks of the desktop around it: the file chosen in the open dialog, the
// row chosen from a contextual menu, a sound played, the beep, the end of the event loop and
// the folder that holds the pictures and sounds. The framework asks them of the current
// platform, which is the desktop's own unless another has been installed in its place; a
// test installs one that answers for the user and notes what was asked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/types.h"

class Sound;

class Platform {
 public:
  virtual ~Platform() = default;

  // The file the user chose in the open dialog, which lists the files of the named types
  // (";" between names); nullopt when the user cancelled.
  virtual std::optional<std::string> ChooseOpenFile(std::string_view fileTypeNames) = 0;
  // The row the user chose from a contextual menu shown at the mouse ("-" is a separator
  // row); nullopt when none was chosen.
  virtual std::optional<std::string> ChooseContextMenuRow(const std::vector<std::string>& rows) = 0;
  // Starts the sound on the sound output, where there is one.
  virtual void PlaySound(Sound& sound) = 0;
  virtual void Beep() = 0;
  // Makes the running event loop return the status.
  virtual void Quit(Integer status) = 0;
  // The folder to read pictures and sounds from instead of the usual places; nullopt for
  // the usual places.
  virtual std::optional<std::string> ResourcesFolder() = 0;
};

// The desktop's own platform, which the framework uses unless told otherwise.
Platform& DesktopPlatform();
// The platform the framework asks now.
Platform& CurrentPlatform();
// Makes the framework ask platform from now on (nullptr: the desktop's); returns the one
// asked before. The caller keeps platform alive until it is replaced.
Platform* SetPlatform(Platform* platform);
