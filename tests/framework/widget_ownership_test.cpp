// A control's widget is freed exactly once: with the control while no window holds it, with
// the window's Qt side once it is in a window.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "mainwindow/main_window.h"
#include "support/helpers.h"
#include "support/program_fixture.h"

namespace {

TEST(WidgetOwnership, AControlInNoWindowFreesItsWidget) {
  QPointer<QWidget> widget;
  {
    PushButton button;
    widget = button.widget();
    ASSERT_FALSE(widget.isNull());
    EXPECT_EQ(widget->parent(), nullptr);
  }
  EXPECT_TRUE(widget.isNull());
}

using WidgetOwnershipInAWindow = ProgramTest;

TEST_F(WidgetOwnershipInAWindow, TheWindowsQtSideFreesTheWidgetsOfItsControls) {
  QPointer<QWidget> button = ControlByName<RectControl>(window(), "PushButton7").widget();
  QPointer<QWidget> qtWindow = window().mainWindow();
  ASSERT_FALSE(button.isNull());
  EXPECT_EQ(button->window(), qtWindow.data());
  support::DestroyAllWindows();
  EXPECT_TRUE(button.isNull());
  EXPECT_TRUE(qtWindow.isNull());
}

}  // namespace
