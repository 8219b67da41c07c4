#pragma once
// The framework's process-wide state. Private to the framework.
#include <memory>
#include <vector>

#include "framework/application.h"
#include "framework/window.h"

struct FrameworkState {
  std::unique_ptr<Application> app;
  std::vector<std::unique_ptr<Window>> windows;
  std::vector<FileType> fileTypes;
  bool started = false;
  Integer quitStatus = 0;
};

FrameworkState& State();
