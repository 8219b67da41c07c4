#pragma once
// The application object, the framework's start-up and shutdown, and the services that
// belong to no control: beep, random numbers, quitting, file types, unhandled exceptions.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/object.h"

class MenuBar;
class Window;

class Application : public Object {
 public:
  std::string_view className() const override { return "Application"; }
  virtual void Open() {}
  virtual void EnableMenuItems() {}

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }

 private:
  MenuBar* menuBar_ = nullptr;
};

// A file type by which the open dialog filters and the window accepts dropped files.
struct FileType {
  std::string Name;
  std::string Extensions;  // "txt" or ".txt;.text"
  std::string MacType;
  std::string MacCreator;
  // The extensions without dots, lower case.
  std::vector<std::string> extensionList() const;
};

// Starts the framework (the Qt application) if it is not running yet.
void RuntimeInit(int& argc, char** argv);
// Registers the application object; the framework owns it from then on.
void RuntimeRegisterAppObject(std::unique_ptr<Application> app);
Application* RuntimeGetAppObject();
// The framework holds the windows; a window is found by its class name.
Window& RuntimeAdoptWindow(std::unique_ptr<Window> window);
Window* RuntimeFindWindow(std::string_view className);
// Raises the application's Open (once), then opens every window constructed so far.
void RuntimeStartEvents();
bool RuntimeStarted();
// Runs the event loop until the application quits; returns the quit status.
int RuntimeRun();
// Shuts the framework down; returns the process's exit status.
int RuntimeExit();
// Asks the application to quit with the status; the event loop returns it.
void Quit(Integer status = 0);

void RegisterFileType(const FileType& type);
const FileType* FindFileType(std::string_view name);

// The system beep.
void Beep();
// A random number in [0, 1).
double Rnd();

// The framework's handling of an exception that no handler of the program caught: it is
// reported on standard error and the program goes on.
void UnhandledException(std::exception_ptr error);
// Runs f, handing any exception to UnhandledException. Every entry from Qt into the
// program goes through here, since no exception may cross Qt's event loop.
template <class F>
void Dispatch(F&& f) {
  try {
    f();
  } catch (...) {
    UnhandledException(std::current_exception());
  }
}
