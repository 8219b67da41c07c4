// One click on the board, from the mouse-down to the end of its TurnEnd (legality test,
// manual entry's record and position, flips, sound, turn end), and one paint of the board
// background. Both must stay well under a frame (16 ms); the click under 1 ms.
//
// The program runs headless on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
// The turn timers never fire by themselves here: the event loop does not run, and each turn
// step is fired at once, outside the measured part.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/app.h"
#include "framework/application.h"
#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/core/square_names.h"
#include "game/reversi.h"
#include "mainwindow/main_window.h"
#include "support/start_program.h"

namespace {

// 2010 world championship final, 60 moves.
constexpr std::string_view kGame =
    "F5D6C3D3C4F4F6F3E6E7D7G6F8F7H6C5C6D8E3B6G4B4B5H3H4E2D2G3F1F2G5E8C8C7A3E1D1C1B1C2A6G2B8"
    "A5G8H5H1A7B2G1A4B7H2A2A8A1B3H7G7H8";

// The program started once for the whole run, in the framework that main holds.
MainWindow& Program() {
  static MainWindow* window = [] {
    StartProgramForTest();
    // Sound effects would only measure the audio device.
    global::Pref->SoundCheck = 0;
    return &MainWindow::Instance();
  }();
  return *window;
}

Canvas& CellAt(MainWindow& window, std::string_view square) {
  return ControlByNameIndex<MainWindow::reversiCanvas1>(window, "reversiCanvas1", KifuHenkan(square));
}

// The new game that the button "棋譜セット" starts: manual entry with an empty record.
void NewGame(MainWindow& window) { window.MP_KifuSetStart(); }

// Fires a pending one-shot timer at once, as the event loop would when its period is over.
bool FirePending(MainWindow& window, std::string_view name) {
  Timer& timer = ControlByName<Timer>(window, name);
  if (!timer.isRunning()) return false;
  timer.SetMode(0);
  timer.Action();
  return true;
}

// A click, then the turn steps that the timers would run, passes included.
void PlayOut(MainWindow& window, std::string_view square) {
  CellAt(window, square).mouseDownFromWidget(16, 16);
  while (FirePending(window, "NextTurnTimer") || FirePending(window, "TurnSkipTimer")) {
  }
}

void BM_FirstClick(benchmark::State& state) {
  MainWindow& window = Program();
  for (auto _ : state) {
    state.PauseTiming();
    NewGame(window);
    state.ResumeTiming();
    CellAt(window, "f5").mouseDownFromWidget(16, 16);
  }
  if (window.p_Reversi->p_TurnCount != 1) state.SkipWithError("the click was not played");
}
BENCHMARK(BM_FirstClick)->Unit(benchmark::kMicrosecond);

// The last click of a full game: manual entry replays all 60 moves to record it.
void BM_LastClickOfAFullGame(benchmark::State& state) {
  MainWindow& window = Program();
  for (auto _ : state) {
    state.PauseTiming();
    NewGame(window);
    for (std::size_t i = 0; i + 2 < kGame.size(); i += 2) PlayOut(window, kGame.substr(i, 2));
    state.ResumeTiming();
    CellAt(window, kGame.substr(kGame.size() - 2)).mouseDownFromWidget(16, 16);
  }
  if (window.p_Reversi->MP_ColorCount(1) != 32) state.SkipWithError("the game did not end 32-32");
}
// Each iteration first plays 59 moves untimed; a fixed count keeps the run short.
BENCHMARK(BM_LastClickOfAFullGame)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The composition of the background with its 64 squares, shadows and last-move dot, drawn on
// the canvas's own surface as at every paint.
void BM_BackgroundPaint(benchmark::State& state) {
  MainWindow& window = Program();
  NewGame(window);
  PlayOut(window, "f5");
  for (auto _ : state) window.p_Reversi->MP_BackSet();
}
BENCHMARK(BM_BackgroundPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The console's report, then a verdict on the clicks against their target of 1 ms.
class ClickVerdict : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only, as Google Benchmark's own report.
  ClickVerdict() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      if (!run.benchmark_name().starts_with("BM_FirstClick") &&
          !run.benchmark_name().starts_with("BM_LastClickOfAFullGame")) {
        continue;
      }
      const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      slowestMs_ = std::max(slowestMs_, ms);
      ++clicks_;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (clicks_ == 0) return;
    std::printf("verdict click: slowest %.3f ms (target under %.0f ms): %s\n", slowestMs_, kTargetMs,
                slowestMs_ < kTargetMs ? "PASS" : "FAIL");
  }

 private:
  static constexpr double kTargetMs = 1;
  double slowestMs_ = 0;
  int clicks_ = 0;
};

}  // namespace

// The framework lives in main's frame, so that the windows, the application and Qt go in
// that order before static destruction begins.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  RuntimeSession framework(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ClickVerdict reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
