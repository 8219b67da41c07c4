// A window's size limits as its list gives them.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWidget>

#include "framework/core/class_tables.h"
#include "framework/window.h"

namespace {

TEST(WindowSizeLimits, AWindowThatIsNotResizeableKeepsItsOwnSize) {
  Window window;
  window.Construct();
  const std::pair<const char*, PropertyValue> list[] = {
      {"Width", Integer{420}},   {"Height", Integer{300}},  {"MinWidth", Integer{200}},
      {"MinHeight", Integer{100}}, {"MaxWidth", Integer{900}}, {"MaxHeight", Integer{800}},
      {"Resizeable", false},
  };
  for (const auto& [name, value] : list) window.assignProperty(*WindowProperties().idOf(name), value);
  window.Show();
  // No menu bar: the window is its content.
  EXPECT_EQ(window.mainWindow()->minimumSize(), QSize(420, 300));
  EXPECT_EQ(window.mainWindow()->maximumSize(), QSize(420, 300));
  EXPECT_EQ(window.content()->maximumSize(), QSize(420, 300));
}

}  // namespace
