#pragma once
// The program's entry and application shell: the application object, the settings and the
// module variables.

#include <memory>

#include "framework/application.h"

class App : public Application {
 public:
  std::string_view className() const override { return "App"; }
  void Open() override;
  void EnableMenuItems() override;
  // The application object that the framework holds.
  static App& Instance();
};

// The settings, in memory only: every start begins with both values 1.
class Preference : public Object {
 public:
  Integer SoundCheck = 0;  // 1 = sound effects on
  Integer Anime = 0;       // 0 = only the clicked piece gets its picture
  std::string_view className() const override { return "Preference"; }
};

namespace global {
inline std::unique_ptr<Preference> Pref;
inline Integer g_Mode = 0;
}  // namespace global

namespace FileTypes1 {
inline FileType ptext;
void _Initialize();
}  // namespace FileTypes1

// The start-up sequence, inside one exception handler: file types, application object, main
// window, then the event loop.
void _Main();
// The program's entry; returns the process's exit status.
int ProgramMain(int argc, char** argv);
// What start-up does before the event loop runs: the file types, the application object and
// the main window.
void StartProgram();
