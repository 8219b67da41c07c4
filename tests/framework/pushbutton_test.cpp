// The default button: Return presses it from anywhere in its window, but not while a popup is
// open; the popup gets the key.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "framework/popupmenu.h"
#include "framework/runtime.h"
#include "game/game_fixture.h"
#include "mainwindow/edit_support.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

namespace {

QComboBox& intervalList(MainWindow& window) {
  return *static_cast<QComboBox*>(ControlByName<PopupMenu>(window, "PopupMenu1").widget());
}
allEditfield& inputField(MainWindow& window) {
  return ControlByName<allEditfield>(window, "EditField1");
}

struct ReturnCase {
  const char* name;
  // Opens the popup, or places the focus, as the user would. It may return only once the
  // popup has closed (a contextual menu runs its own event loop).
  void (*open)(MainWindow&);
  std::vector<Qt::Key> keys;
  // Whether the popup acted on the keys; nullptr for a row without a popup.
  bool (*popupChose)(MainWindow&);
  bool pressesDefaultButton;
};

const ReturnCase kCases[] = {
    // Return in the open list also started a new game, and the game in progress was lost.
    {"ListChoosesWithReturn",
     [](MainWindow& window) { intervalList(window).showPopup(); },
     {Qt::Key_Down, Qt::Key_Return},
     [](MainWindow& window) {
       return ControlByName<PopupMenu>(window, "PopupMenu1").Text() == "2秒";
     },
     false},
    {"MenuBarMenuChoosesWithReturn",
     [](MainWindow& window) {
       fake::QueueOpenDialogResult(std::nullopt);
       QMenuBar* bar = window.mainWindow()->menuBar();
       const QPoint fileMenu = bar->actionGeometry(bar->actions().at(0)).center();
       QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, fileMenu);
     },
     {Qt::Key_Down, Qt::Key_Return},
     [](MainWindow&) { return fake::OpenDialogCount() == 1; },
     false},
    {"ContextualMenuChoosesWithReturn",
     [](MainWindow& window) {
       inputField(window).SetText("f5f6");
       QWidget* field = inputField(window).widget();
       QTest::mouseClick(field, Qt::RightButton, Qt::NoModifier, QPoint(5, field->height() / 2));
     },
     {Qt::Key_Down, Qt::Key_Return},
     [](MainWindow& window) { return inputField(window).SelLength() == 4; },
     false},
    {"ReturnInTheInputField",
     [](MainWindow& window) {
       inputField(window).widget()->setFocus(Qt::OtherFocusReason);
       EXPECT_TRUE(inputField(window).widget()->hasFocus());
     },
     {Qt::Key_Return},
     nullptr,
     true},
    {"EnterOnTheClosedList",
     [](MainWindow& window) {
       intervalList(window).setFocus(Qt::OtherFocusReason);
       EXPECT_TRUE(intervalList(window).hasFocus());
     },
     {Qt::Key_Enter},
     nullptr,
     true},
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class DefaultButtonReturn : public GameTest, public ::testing::WithParamInterface<ReturnCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    activateWindowWithEmptyClipboard();
    play("f5");
    ASSERT_EQ(window().p_SyudouData, "f5");
    fake::ClearRecords();
  }
  void TearDown() override {
    // The shutdown with a focused field is a test of its own (QuitWithTheFieldFocused...).
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    GameTest::TearDown();
  }

  // The keys as the window system delivers them, shortcut lookup first: to the open popup's
  // window, which holds the keyboard, or else to the main window.
  void pressKeys(const std::vector<Qt::Key>& keys) {
    for (Qt::Key key : keys) {
      QWidget* popup = QApplication::activePopupWidget();
      QTest::keyClick(popup ? popup->windowHandle() : window().mainWindow()->windowHandle(), key);
    }
  }
};

TEST_P(DefaultButtonReturn, PressesTheDefaultButtonOnlyWithNoPopupOpen) {
  const ReturnCase& c = GetParam();
  const std::array<std::string, 8> played = board();
  bool keysPressed = false;
  bool popupStayedOpen = false;
  // Queued before the popup opens, so that the keys also reach a menu that runs its own loop.
  QTimer::singleShot(0, [&] {
    const auto popupOpen = [] { return QApplication::activePopupWidget() != nullptr; };
    if (c.popupChose && !support::RunEventLoopUntil(popupOpen, 2000)) return;
    pressKeys(c.keys);
    keysPressed = true;
    if (!support::RunEventLoopUntil([&] { return !popupOpen(); }, 2000)) {
      popupStayedOpen = true;
      QApplication::activePopupWidget()->close();
    }
  });
  c.open(window());
  ASSERT_TRUE(support::RunEventLoopUntil([&] { return keysPressed; }, 2000)) << "no popup opened";
  ASSERT_FALSE(popupStayedOpen);

  if (c.popupChose) {
    EXPECT_TRUE(c.popupChose(window())) << "the popup did not act on the keys";
  }
  if (c.pressesDefaultButton) {
    // A new game: the manual record is empty and the move is gone from the board.
    EXPECT_EQ(window().p_SyudouData, "");
    EXPECT_NE(board(), played);
  } else {
    EXPECT_EQ(window().p_SyudouData, "f5");
    EXPECT_EQ(board(), played);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, DefaultButtonReturn, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
