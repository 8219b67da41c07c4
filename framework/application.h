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
class QApplication;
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

// The framework's life, held in the entry function's frame (the program's main, the tests'
// and the benchmarks'): constructing it starts the Qt application, unless one is running
// already. Its end is the framework's one order of shutdown, whatever the entry did before:
// the windows with their controls, then the application object, then the Qt application,
// all before static destruction begins, while Qt's own globals still exist.
class RuntimeSession {
 public:
  RuntimeSession(int& argc, char** argv);
  ~RuntimeSession();
  RuntimeSession(const RuntimeSession&) = delete;
  RuntimeSession& operator=(const RuntimeSession&) = delete;

 private:
  std::unique_ptr<QApplication> qtApp_;
};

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
// Destroys the windows with their controls, then the application object; the program may
// be started afresh after (the Qt application stays). Returns the process's exit status.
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
