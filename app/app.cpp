/*
 * Assembles the program and hands control to the framework, which owns the application object; the
 * settings are shared through global::Pref, which App::Open fills.
 */
#include "app/app.h"

#include "app/menu.h"
#include "mainwindow/main_window.h"

void App::Open() {
  global::Pref = std::make_unique<Preference>();
  global::Pref->SoundCheck = 1;
  global::Pref->Anime = 1;
}

void App::EnableMenuItems() { menu_Open().Enable(); }

// The cast is unchecked, so it relies on _NewAppInstance having registered an App first.
App& App::Instance() { return static_cast<App&>(*RuntimeGetAppObject()); }

void FileTypes1::_Initialize() {
  ptext = FileType{};
  ptext.Name = "text";
  ptext.Extensions = "txt";
  ptext.MacType = "TEXT";
  ptext.MacCreator = "****";
  RegisterFileType(ptext);
}

namespace {

void _InitFileTypes() { FileTypes1::_Initialize(); }

void _NewAppInstance() {
  auto app = std::make_unique<App>();
  app->SetMenuBar(&Menu::Instance());
  RuntimeRegisterAppObject(std::move(app));
}

void _MakeDefaultView() { MainWindow::Instance(); }

}  // namespace

void StartProgram() {
  _InitFileTypes();
  _NewAppInstance();
  _MakeDefaultView();
}

void _Main() {
  try {
    StartProgram();
    RuntimeRun();
  } catch (...) {
    UnhandledException(std::current_exception());
  }
}

int ProgramMain(int argc, char** argv) {
  // A local here, so the session outlives _Main and is destroyed only after RuntimeExit has
  // produced the status.
  RuntimeSession framework(argc, argv);
  _Main();
  return RuntimeExit();
}
