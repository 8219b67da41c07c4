/*
 * Keeps the framework's process-wide state in one function-local static, built at the first call
 * of State(), which the free functions here read and change. A session creates the Qt application
 * if there is none; windows and the application object are then handed over, RuntimeRun opens them
 * and enters the event loop, and RuntimeExit takes them down again.
 */
#include "framework/application.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <memory>
#include <random>

#include "framework/framework_state.h"
#include "framework/platform.h"
#include "framework/qt_text.h"
#include "framework/resources.h"
#include "framework/window.h"

FrameworkState& State() {
  static FrameworkState state;
  return state;
}

// Splits at ';' and ',', dropping one leading dot and any empty piece: ".TXT;;.text" gives "txt"
// and "text". Spaces are kept.
std::vector<std::string> FileType::extensionList() const {
  std::vector<std::string> list;
  std::string current;
  auto flush = [&] {
    if (!current.empty() && current.front() == '.') current.erase(0, 1);
    for (auto& c : current) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!current.empty()) list.push_back(current);
    current.clear();
  };
  for (char c : Extensions) {
    if (c == ';' || c == ',') flush();
    else current.push_back(c);
  }
  // The last extension has no separator after it to flush it.
  flush();
  return list;
}

RuntimeSession::RuntimeSession(int& argc, char** argv) {
  // When an application already exists qtApp_ stays null, so the destructor leaves that one alone.
  if (!QApplication::instance()) qtApp_ = std::make_unique<QApplication>(argc, argv);
  // The menus and dialogs speak Japanese: their default font is the controls' Japanese one,
  // so that no Latin default font is loaded only to fall back from it for every character.
  QApplication::setFont(layoutFont("System", 0, false, false, false));
  ReportMissingResources();
}

RuntimeSession::~RuntimeSession() {
  RuntimeExit();
  qtApp_.reset();
}

void RuntimeRegisterAppObject(std::unique_ptr<Application> app) { State().app = std::move(app); }

Application* RuntimeGetAppObject() { return State().app.get(); }

Window& RuntimeAdoptWindow(std::unique_ptr<Window> window) {
  // The vector holds pointers, so the returned reference survives its growth and ends with
  // RuntimeExit.
  State().windows.push_back(std::move(window));
  return *State().windows.back();
}

Window* RuntimeFindWindow(std::string_view className) {
  for (auto& window : State().windows) {
    if (window->className() == className) return window.get();
  }
  return nullptr;
}

void RuntimeStartEvents() {
  if (!State().started) {
    // Set before Open runs, so that a nested call from within Open does not raise it again.
    State().started = true;
    if (State().app) State().app->Open();
  }
  // Opening a window may construct another; walk by index.
  for (std::size_t i = 0; i < State().windows.size(); ++i) State().windows[i]->openNow();
}

bool RuntimeStarted() { return State().started; }

int RuntimeRun() {
  RuntimeStartEvents();
  if (!QApplication::instance()) return 0;
  return QApplication::exec();
}

int RuntimeExit() {
  // The quit status and the registered file types are not reset.
  State().windows.clear();
  State().app.reset();
  State().started = false;
  return State().quitStatus;
}

void Quit(Integer status) {
  State().quitStatus = status;
  CurrentPlatform().Quit(status);
}

void RegisterFileType(const FileType& type) {
  for (auto& existing : State().fileTypes) {
    if (existing.Name == type.Name) {
      // Overwritten in place: pointers from FindFileType stay valid and see the new values,
      // whereas adding a new name may move the entries.
      existing = type;
      return;
    }
  }
  State().fileTypes.push_back(type);
}

const FileType* FindFileType(std::string_view name) {
  for (const auto& type : State().fileTypes) {
    if (type.Name == name) return &type;
  }
  return nullptr;
}

void Beep() { CurrentPlatform().Beep(); }

double Rnd() {
  static std::mt19937_64 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void UnhandledException(std::exception_ptr error) {
  try {
    // Rethrowing is how the exception behind the pointer is reached; a null pointer reports
    // nothing.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantorelle: unhandled exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "vantorelle: unhandled exception\n");
  }
}
