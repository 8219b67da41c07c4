#pragma once
// The framework's process-wide state. Private to the framework.
#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/window.h"

// The sound log holds resource IDs; a beep is logged as this value.
inline constexpr Integer kBeepRecord = -1;

struct FrameworkState {
  std::unique_ptr<QApplication> qtApp;
  std::unique_ptr<Application> app;
  std::vector<std::unique_ptr<Window>> windows;
  std::vector<FileType> fileTypes;
  bool started = false;
  Integer quitStatus = 0;
  std::vector<Integer> quitRequests;
  int beepCount = 0;
  std::vector<Integer> soundLog;
  // Test seams.
  std::vector<std::optional<std::string>> dialogResults;
  int dialogCount = 0;
  std::string lastDialogTypes;
  std::optional<std::string> resourcesOverride;
  std::function<std::optional<std::string>(const std::vector<std::string>&)> contextMenuChooser;
};

FrameworkState& State();
