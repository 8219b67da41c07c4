/*
 * Drives the main window through its own controls and turns its state into plain values that tests
 * can compare. Controls are looked up by name on each call, so no reference is kept between steps.
 * Input goes through button pushes, list selection and mouse clicks, except that readLines calls
 * the window's reader directly. Boards come back as eight strings, read either from the cells on
 * screen or from the stored positions.
 */
#include "records/records_fixture.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <fstream>

#include "framework/editfield.h"
#include "framework/listbox.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/core/square_names.h"
#include "game/reversi.h"
#include "game/text_canvases.h"
#include "support/helpers.h"

namespace {

// Any other value, such as the ring's -1, becomes '?', so a wrong index shows up in the compared
// rows.
char PieceLetter(Integer color) { return color == 2 ? 'B' : color == 1 ? 'W' : color == 0 ? '.' : '?'; }

}  // namespace

Listbox& RecordsTest::list() { return ControlByName<Listbox>(window(), "ListBox1"); }
EditField& RecordsTest::inputField() { return ControlByName<EditField>(window(), "EditField1"); }
PushButton& RecordsTest::button(std::string_view name) { return ControlByName<PushButton>(window(), name); }
Timer& RecordsTest::timer(std::string_view name) { return ControlByName<Timer>(window(), name); }

MainWindow::reversiCanvas1& RecordsTest::cell(Integer index) {
  return ControlByNameIndex<MainWindow::reversiCanvas1>(window(), "reversiCanvas1", index);
}

void RecordsTest::push(std::string_view buttonName) { button(buttonName).Push(); }

BoardRows RecordsTest::board() {
  BoardRows rows;
  for (Integer r = 1; r <= 8; ++r) {
    for (Integer c = 1; c <= 8; ++c) rows[r - 1] += PieceLetter(cell(10 * r + c).PieceCheck);
  }
  return rows;
}

// Uses the same 10 * r + c index as board(), which leaves out the ring. The zero row of an illegal
// pair reads as eight rows of dots.
BoardRows RecordsTest::position(Integer k) {
  BoardRows rows;
  for (Integer r = 1; r <= 8; ++r) {
    for (Integer c = 1; c <= 8; ++c) rows[r - 1] += PieceLetter(window().p_KifuPositions.Banmen(k, 10 * r + c));
  }
  return rows;
}

// Scans the ring too, because a single byte such as "d" puts its mark on cell 4.
std::vector<Integer> RecordsTest::markedCells() {
  std::vector<Integer> marked;
  for (Integer i = 0; i < 100; ++i) {
    if (cell(i).ClickCheck) marked.push_back(i);
  }
  return marked;
}

std::string RecordsTest::messageLine() { return ControlByName<MassageCanvas>(window(), "MassageCanvas1").p_Text; }
std::string RecordsTest::blackName() { return window().p_Reversi->p_JibunName; }
std::string RecordsTest::whiteName() { return window().p_Reversi->p_aiteName; }

void RecordsTest::readLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) window().MP_ReadKifu(line);
  window().MP_KifuListRead();
}

void RecordsTest::setTyped(std::string_view text) {
  inputField().SetText(text);
  push("PushButton6");
}

void RecordsTest::setRow(Integer row) {
  list().SetListIndex(row);
  push("PushButton6");
}

// A failed ASSERT returns from this function only; the calling test goes on.
void RecordsTest::play(std::string_view square) {
  QTest::mouseClick(cell(KifuHenkan(square)).widget(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
  ASSERT_TRUE(waitForTurnCycle()) << "the turn after " << square << " never began";
}

// Both timers must be stopped at once. Returns false if that does not happen within the limit.
bool RecordsTest::waitForTurnCycle() {
  return support::RunEventLoopUntil(
      [this] { return !timer("NextTurnTimer").isRunning() && !timer("TurnSkipTimer").isRunning(); }, 2000);
}

std::string TestDataPath(std::string_view name) { return std::string(TEST_DATA_DIR) + "/" + std::string(name); }

void WriteFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps CR and LF bytes exactly as given, which tests of line ends rely on.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}
