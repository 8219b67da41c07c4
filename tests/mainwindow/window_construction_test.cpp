// The window as start-up builds it from its property lists.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWidget>

#include "app/app.h"
#include "framework/checkbox.h"
#include "framework/listbox.h"
#include "framework/pagepanel.h"
#include "framework/popupmenu.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "framework/statictext.h"
#include "game/reversi.h"
#include "mainwindow/edit_support.h"
#include "mainwindow/main_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/program_fixture.h"

namespace {

using WindowConstruction = ProgramTest;

// Fetches a control by name as the type T. An unknown name throws NilObjectException, so the tests
// use the returned reference without a null check.
template <class T>
T& Control(MainWindow& window, const char* name) {
  return ControlByName<T>(window, name);
}

TEST_F(WindowConstruction, MainWindowIsBuiltOnceAndOpensAsItsListSays) {
  MainWindow& window = ProgramTest::window();
  // Comparing addresses shows that asking for the instance again hands back the fixture's window
  // and builds no second one.
  EXPECT_EQ(&MainWindow::Instance(), &window);
  EXPECT_EQ(window.Title(), "VEQ Vantorelle");
  EXPECT_EQ(window.content()->width(), 700);
  EXPECT_EQ(window.content()->height(), 500);
  EXPECT_TRUE(window.mainWindow()->isVisible());
}

TEST_F(WindowConstruction, StateRightAfterStartUp) {
  MainWindow& window = ProgramTest::window();
  EXPECT_TRUE(Control<CheckBox>(window, "CheckBox1").Value());
  EXPECT_EQ(global::Pref->SoundCheck, 1);
  EXPECT_EQ(global::Pref->Anime, 1);
  EXPECT_EQ(Control<Canvas>(window, "BackgroundCanvas").Height(), 400);
  EXPECT_EQ(window.p_Mode, 1);
  // Ubound is the last index, not a count: 0 means one entry and -1 means none. The assertion ends
  // the test before entry 0 of an empty list is read.
  ASSERT_EQ(window.p_KifuPositions.KifuDataUbound(), 0);
  EXPECT_EQ(window.p_KifuPositions.KifuData(0), -1);
  ASSERT_EQ(window.p_KifuPositions.BanmenUbound(), 0);
  EXPECT_EQ(window.p_KifuPositions.Banmen(0, 0), -1);
  EXPECT_EQ(window.p_KifuPositions.Banmen(0, 44), 1);
  EXPECT_EQ(window.p_KifuPositions.Banmen(0, 45), 2);
  EXPECT_EQ(window.p_KifuPositions.PlayerColorUbound(), -1);
  EXPECT_EQ(window.p_Position, 0);
  EXPECT_EQ(window.p_Kifu.Ubound(), -1);
  EXPECT_FALSE(window.p_PlayCheck);
  EXPECT_TRUE(window.p_SyudouData.empty());
  // p_Reversi is null while the window is merely built (see WindowBuiltAlone below), so reading
  // the names here relies on start-up having run the Open events.
  EXPECT_EQ(window.p_Reversi->p_JibunName, "Black");
  EXPECT_EQ(window.p_Reversi->p_aiteName, "White");
}

TEST_F(WindowConstruction, NoTimerRunsUntilTheGameOrTheReplayStartsOne) {
  MainWindow& window = ProgramTest::window();
  for (const char* name : {"TurnSkipTimer", "NextTurnTimer", "PlayTimer"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Control<Timer>(window, name).isRunning());
    EXPECT_EQ(Control<Timer>(window, name).Mode(), 0);
  }
  // The periods are set even though the timers are off. PlayTimer's 1000 matches, in milliseconds,
  // the "1秒" row that the popup starts on.
  EXPECT_EQ(Control<Timer>(window, "TurnSkipTimer").Period(), 50);
  EXPECT_EQ(Control<Timer>(window, "NextTurnTimer").Period(), 100);
  EXPECT_EQ(Control<Timer>(window, "PlayTimer").Period(), 1000);
}

// One row of the expected layout. left and top are window coordinates even for a control inside a
// container, so rows can be compared without adding up the offsets of their parents.
struct Placement {
  const char* name;
  Integer left, top, width, height;
  const char* container;  // "" for the window
};

TEST_F(WindowConstruction, ControlsStandWhereTheLayoutPutsThem) {
  MainWindow& window = ProgramTest::window();
  const Placement placements[] = {
      {"PagePanel1", 0, 0, 500, 400, ""},
      {"BackgroundCanvas", 0, 0, 500, 400, "PagePanel1"},
      {"MassageCanvas1", 15, 13, 338, 22, "BackgroundCanvas"},
      {"InfoCanvas1", 371, 115, 109, 151, "BackgroundCanvas"},
      {"Canvas1", 361, 5, 129, 55, "BackgroundCanvas"},
      {"StartButtonCanvas", 371, 353, 109, 32, "PagePanel1"},
      {"Placard1", 15, 408, 485, 46, ""},
      {"PushButton1", 29, 420, 48, 20, "Placard1"},
      {"PushButton5", 257, 420, 48, 20, "Placard1"},
      {"PopupMenu1", 417, 420, 73, 20, "Placard1"},
      {"StaticText1", 316, 422, 98, 20, "Placard1"},
      {"EditField1", 86, 465, 526, 22, ""},
      {"PushButton6", 512, 433, 168, 20, ""},
      {"ListBox1", 512, 13, 168, 327, ""},
      {"PushButton7", 619, 465, 61, 20, ""},
      {"PushButton8", 512, 380, 168, 20, ""},
      {"CheckBox1", 512, 408, 100, 20, ""},
      {"PushButton9", 512, 349, 168, 20, ""},
      {"StaticText2", 15, 465, 66, 20, ""},
  };
  for (const auto& p : placements) {
    SCOPED_TRACE(p.name);
    // RectControl is the base that all the listed controls are read through, which lets one loop
    // check canvases, buttons and text alike.
    auto& control = Control<RectControl>(window, p.name);
    EXPECT_EQ(control.Left(), p.left);
    EXPECT_EQ(control.Top(), p.top);
    EXPECT_EQ(control.Width(), p.width);
    EXPECT_EQ(control.Height(), p.height);
    EXPECT_EQ(control.InitialParent(), p.container);
    // *p.container is the first character of the name, zero for "", so a control without a
    // container is expected directly under the content widget.
    QWidget* expectedParent = *p.container ? Control<RectControl>(window, p.container).widget() : window.content();
    // The Qt parent is checked apart from the coordinates because Left and Top would read the same
    // under a wrong parent. PushButton1, at (29, 420) in the window, has to sit at (14, 12) inside
    // Placard1, which starts at (15, 408).
    EXPECT_EQ(control.widget()->parentWidget(), expectedParent);
    // Window coordinates, whatever the container.
    EXPECT_EQ(control.widget()->mapTo(window.content(), QPoint(0, 0)), QPoint(p.left, p.top));
  }
  EXPECT_FALSE(Control<Canvas>(window, "StartButtonCanvas").widget()->isVisible());
}

TEST_F(WindowConstruction, CellsStandOnTheirGridAndContainers) {
  MainWindow& window = ProgramTest::window();
  // The cells share one name and are told apart by index alone, hence the lookup by name and
  // index.
  auto cell = [&](Integer i) -> MainWindow::reversiCanvas1& {
    return ControlByNameIndex<MainWindow::reversiCanvas1>(window, "reversiCanvas1", i);
  };
  for (Integer i = 0; i < 100; ++i) {
    EXPECT_EQ(cell(i).Index, i);
    // Ten cells to a row, 34 pixels apart and 32 wide, which leaves a gap of 2. Cell 69 is column
    // 9 of row 6: 15 + 306 = 321 and 47 + 204 = 251.
    EXPECT_EQ(cell(i).Left(), 15 + 34 * (i % 10));
    EXPECT_EQ(cell(i).Top(), 47 + 34 * (i / 10));
    EXPECT_EQ(cell(i).Width(), 32);
    EXPECT_TRUE(cell(i).Visible());
    for (const char* event : {"TurnEnd", "ReverseSound", "Action"}) EXPECT_TRUE(cell(i).hasHandler(event));
  }
  // The container changes between cells 69 and 70. pos() is relative to the parent, but both
  // containers start at the window's (0, 0), so the grid formula still gives the numbers expected
  // here.
  EXPECT_EQ(cell(69).widget()->parentWidget(), Control<Canvas>(window, "BackgroundCanvas").widget());
  EXPECT_EQ(cell(69).widget()->pos(), QPoint(321, 251));
  EXPECT_EQ(cell(70).widget()->parentWidget(), Control<PagePanel>(window, "PagePanel1").widget());
  EXPECT_EQ(cell(70).widget()->pos(), QPoint(15, 285));
  EXPECT_EQ(ControlByNameIndex<MainWindow::reversiCanvas1>(window, "reversiCanvas1", 99).className(),
            "MainWindow.reversiCanvas1");
  // The runtime lookup answers an index past the last cell with null, while ControlByName throws
  // for a name it cannot find.
  EXPECT_EQ(RuntimeWindowControlByNameIndex(window, "reversiCanvas1", 100), nullptr);
  EXPECT_THROW(ControlByName<Canvas>(window, "NoSuchControl"), NilObjectException);
}

TEST_F(WindowConstruction, CaptionsAndTextsAreTheLayouts) {
  MainWindow& window = ProgramTest::window();
  const std::pair<const char*, const char*> captions[] = {
      {"PushButton1", "|<<"}, {"PushButton2", "<<"}, {"PushButton3", ">"},
      {"PushButton4", ">>"}, {"PushButton5", ">>|"}, {"PushButton6", "棋譜セット"},
      {"PushButton7", "クリア"}, {"PushButton8", "棋譜リスト クリア"},
      {"PushButton9", "棋譜ファイル 読み込み..."},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(Control<PushButton>(window, name).Caption(), caption);
  EXPECT_TRUE(Control<PushButton>(window, "PushButton6").Default());
  EXPECT_EQ(Control<CheckBox>(window, "CheckBox1").Caption(), "Sound");
  EXPECT_EQ(Control<StaticText>(window, "StaticText1").Text(), "再生間隔(秒) :");
  EXPECT_EQ(Control<StaticText>(window, "StaticText2").Text(), "棋譜入力 :");
  EXPECT_EQ(Control<allEditfield>(window, "EditField1").HelpTag(), "ここに棋譜を入力することもできます。");
  auto& list = Control<Listbox>(window, "ListBox1");
  EXPECT_EQ(list.ColumnCount(), 2);
  EXPECT_EQ(list.Heading(0), "棋譜リスト");
  EXPECT_EQ(list.ListCount(), 0);
  auto& popup = Control<PopupMenu>(window, "PopupMenu1");
  // Row n reads n + 1 seconds. The rows come with start-up: a window that is only built has none.
  ASSERT_EQ(popup.ListCount(), 60);
  EXPECT_EQ(popup.List(0), "1秒");
  EXPECT_EQ(popup.List(59), "60秒");
  EXPECT_EQ(popup.ListIndex(), 0);
}

TEST_F(WindowConstruction, WideningMovesTheControlsLockedRight) {
  MainWindow& window = ProgramTest::window();
  QMainWindow* qt = window.mainWindow();
  // Height of everything in the window outside the content. resize() takes the whole window's
  // size, so this is added to leave the content at 500.
  const int chrome = qt->height() - window.content()->height();
  qt->resize(1800, 500 + chrome);
  // The new size may arrive only through the event loop. The wait's result is ignored because the
  // assertion after it reports the width actually reached.
  support::RunEventLoopUntil([&] { return window.content()->width() == 1800; }, 2000);
  ASSERT_EQ(window.content()->width(), 1800);
  // The window grew by 1100, from 700 to 1800. Controls locked on both sides take that up as
  // width: 526 + 1100 = 1626, and 168 + 1100 = 1268 for the list and buttons.
  EXPECT_EQ(Control<RectControl>(window, "EditField1").Width(), 1626);
  for (const char* name : {"ListBox1", "PushButton6", "PushButton8", "PushButton9"}) {
    EXPECT_EQ(Control<RectControl>(window, name).Width(), 1268) << name;
  }
  // Locked on the right only, this button moves instead of widening: 619 + 1100 = 1719.
  EXPECT_EQ(Control<RectControl>(window, "PushButton7").Left(), 1719);
  EXPECT_EQ(Control<RectControl>(window, "CheckBox1").Left(), 512);
  EXPECT_EQ(Control<RectControl>(window, "BackgroundCanvas").Width(), 500);

  // Never narrower than 700, never higher or lower than 500.
  qt->resize(400, 900 + chrome);
  // A fixed wait gives the layout time to settle after a request that lies outside the limits.
  support::RunEventLoopFor(50);
  EXPECT_EQ(window.content()->width(), 700);
  EXPECT_EQ(window.content()->height(), 500);
  // Back at 700 the button returns to its starting place, so the shift does not build up over
  // resizes.
  EXPECT_EQ(Control<RectControl>(window, "PushButton7").Left(), 619);
}

// The window manager enforces only the top-level window's limits: with the content's alone,
// the window could be stretched taller, showing a grey band below the controls.
TEST_F(WindowConstruction, TheShownWindowTellsItsLimitsWithTheMenuBar) {
  QMainWindow* qt = ProgramTest::window().mainWindow();
  ASSERT_TRUE(qt->isVisible());
  ASSERT_NE(qt->menuWidget(), nullptr);
  const int menu = qt->menuWidget()->height();
  EXPECT_GT(menu, 0);
  EXPECT_EQ(qt->minimumSize(), QSize(700, 500 + menu));
  // Equal minimum and maximum heights fix the height, while the width may range from 700 to 1800.
  // With a menu bar 20 pixels high, both heights would be 520.
  EXPECT_EQ(qt->maximumSize(), QSize(1800, 500 + menu));
  EXPECT_EQ(qt->height(), 500 + menu);
}

TEST_F(WindowConstruction, ClosingTheWindowQuitsWithStatusZero) {
  MainWindow& window = ProgramTest::window();
  window.mainWindow()->close();
  // The fake platform records quit requests. Comparing the whole list checks the status and also
  // that closing asks to quit exactly once.
  EXPECT_EQ(fake::QuitRequests(), std::vector<Integer>{0});
}

}  // namespace

namespace {

// The lists are applied before any handler is installed: building the window alone (no Open
// events yet) runs none of them. CheckBox1's list ticks the box, which would reach
// CheckBox1_Action, and that handler reads the settings, which do not exist yet.
TEST(WindowBuiltAlone, ApplyingTheListsRunsNoHandler) {
  // This test has no fixture, so it clears the settings and the records itself; leftovers from an
  // earlier test would blur the checks below.
  global::Pref.reset();
  fake::ClearRecords();
  MainWindow& window = MainWindow::Instance();
  EXPECT_FALSE(window.isOpen());
  EXPECT_EQ(global::Pref, nullptr);
  EXPECT_EQ(window.p_Reversi, nullptr);
  EXPECT_TRUE(ControlByName<CheckBox>(window, "CheckBox1").Value());
  // The box is ticked and its handler is installed, yet the settings are still null and no sound
  // was played: the handler came after the value.
  EXPECT_TRUE(ControlByName<CheckBox>(window, "CheckBox1").hasHandler("Action"));
  EXPECT_EQ(ControlByName<PopupMenu>(window, "PopupMenu1").ListCount(), 0);
  EXPECT_TRUE(fake::PlayedSounds().empty());
  // Instance() would otherwise keep handing out this window, whose Open events have not run, to
  // whatever test follows.
  support::DestroyAllWindows();
}

}  // namespace
