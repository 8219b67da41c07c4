// Intake of a large record file through the real window: a file of a million records (about
// 103 MB) read through the open dialog, stored, listed and painted. Its targets, printed with
// a verdict after the figures: the intake within 15 times `wc -l` on the same file in the
// same run, the process's peak memory within 2.5 times the file's size, and the list's
// scroll to its end with a repaint under 16 ms. A target missed is reported, not failed: the
// exit status says only that the benchmark ran. The same records in CP932, converted from
// that file by iconv in each run, are taken in the same way and their figures printed beside
// (no target: they show what decoding costs). Also the positions of a full game and of a
// text of five million pairs, as a drop of 10 MB would bring.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "app/app.h"
#include "framework/application.h"
#include "framework/files.h"
#include "framework/listbox.h"
#include "framework/runtime.h"
#include "mainwindow/main_window.h"
#include "records/core/kifu_text.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/start_program.h"

namespace {

constexpr std::string_view kGames[] = {
    "d3c5f6f5f4c3c4d2e2b4d1f3b5e3f2f1a4d6e6e7f7b6e8c6b3a5d7a3e1a6g1a2c2c7b8d8c8g8g6h6g5h5"
    "g4h4h3g7h8f8h7a8a7b7a1b2g3g2h2h1c1b1",
    "f5d6c3d3c4f4f6f3e6e7d7c5b6b5c6a6e3b4a4a5a3f7g4e8g6h5h6h7g3c7d8h4h3f8b3c8b8f2e2e1d2"
    "g8g7c2d1f1c1b1g5g1h8a7a8b2a1a2b7h2h1g2",
    "e6f4c3c4d3d6f6e7f3c5f5g5g6e3h6h5h4d7b4c6b5a5b6a6a4f7b3d8c7c8e8g4b8g8f8h3h7g7a3a2c2"
    "d2e2f2e1b7a8a7h8b2a1g3b1c1d1f1g1h2g2h1",
    "c4e3f6e6f5c5f4g6f7d3g5e7h6c6h5d6g4h4h3c3d7f3f8g3e8c7b5b6a6b4a5a4b3c2d2e2f2d1c8b8d8"
    "c1b1e1f1g1a3a2a7h7g8g7h8h2h1g2b2a1b7a8",
};
constexpr std::string_view kNames[] = {"Black", "White", "tanaka", "suzuki", "伊藤さくら",
                                       "佐藤花子", "山田太郎", "yamamoto", "鈴木一郎", "kobayashi"};

constexpr int kRecords = 1'000'000;

constexpr double kMostIntakePerWc = 15;
constexpr double kMostPeakPerFile = 2.5;
constexpr double kMostScrollMilliseconds = 16;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The process's peak resident memory over its whole life.
double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A field of /proc/self/status in megabytes: VmRSS (resident now) or VmHWM (the peak since
// the last ResetResidentPeak); 0 where there is no such file.
double StatusMegabytes(std::string_view field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  double megabytes = 0;
  while (std::fgets(line, sizeof line, status)) {
    if (std::string_view(line).starts_with(field)) megabytes = std::atof(line + field.size() + 1) / 1024.0;
  }
  std::fclose(status);
  return megabytes;
}

// Starts a new VmHWM, so that a phase's own peak can be read (Linux: clear_refs "5").
void ResetResidentPeak() {
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

// The program started headless once for the whole run, as the tests start it, in the
// framework that main holds.
MainWindow& Program() {
  static MainWindow* window = [] {
    StartProgramForTest();
    // A user opens a file in a window that is already on screen: its first paint and the
    // start-up's deferred work are done before anything is timed.
    support::RunEventLoopFor(500);
    return &MainWindow::Instance();
  }();
  return *window;
}

// Real-looking records: dates and times of several widths, ASCII and Japanese names, games
// cut after 15 to 55 moves, written a line at a time so that the file is never held whole.
std::string RecordFile() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "vantorelle-intake-1m-v1.txt").string();
    std::error_code error;
    const auto existing = std::filesystem::file_size(file, error);
    if (!error && existing > 50'000'000) return file;  // made by an earlier run
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return file;
    std::mt19937 random(20080926);
    std::fputs("棋譜ファイル\n\n", out);
    char line[512];
    for (int i = 0; i < kRecords; ++i) {
      const unsigned r = random();
      const int month = 1 + static_cast<int>(r % 12), day = 1 + static_cast<int>(r / 12 % 28);
      const int hour = static_cast<int>(r / 400 % 24), minute = static_cast<int>(r / 9600 % 60);
      char date[32], time[16];
      if (r % 3 == 0) {
        std::snprintf(date, sizeof date, "2008%02d%02d", month, day);
      } else {
        std::snprintf(date, sizeof date, "2008/%d/%d", month, day);
      }
      std::snprintf(time, sizeof time, r % 2 ? "%02d:%02d:%02d" : "%d:%02d", hour, minute, static_cast<int>(r % 60));
      const std::string_view game = kGames[random() % 4];
      const std::size_t moves = 2 * (15 + random() % 41);
      const int length = std::snprintf(line, sizeof line, "%s\t%s\t%.*s\t%.*s\t%.*s\n", date, time,
                                        static_cast<int>(kNames[r % 10].size()), kNames[r % 10].data(),
                                        static_cast<int>(kNames[r / 10 % 10].size()), kNames[r / 10 % 10].data(),
                                        static_cast<int>(moves), game.data());
      std::fwrite(line, 1, static_cast<std::size_t>(length), out);
    }
    std::fclose(out);
    return file;
  }();
  return path;
}

enum class Encoding { Utf8, Cp932 };

// The record file's twin in CP932, made anew from it in every run, so that the two always
// hold the same records; empty when iconv cannot make it.
std::string Cp932RecordFile() {
  static const std::string path = [] {
    const std::string utf8 = RecordFile();
    const std::string file = utf8.substr(0, utf8.size() - std::string_view(".txt").size()) + "-cp932.txt";
    const std::string iconv = "iconv -f UTF-8 -t CP932 '" + utf8 + "' > '" + file + "'";
    return std::system(iconv.c_str()) == 0 ? file : std::string();
  }();
  return path;
}

std::string RecordFile(Encoding encoding) { return encoding == Encoding::Utf8 ? RecordFile() : Cp932RecordFile(); }

void BM_SetKifuFullGame(benchmark::State& state) {
  MainWindow& window = Program();
  for (auto _ : state) {
    window.MP_SetKifu(kGames[0]);
    benchmark::DoNotOptimize(window.p_KifuPositions.KifuDataUbound());
  }
}
BENCHMARK(BM_SetKifuFullGame);

void BM_SetKifuFiveMillionPairs(benchmark::State& state) {
  MainWindow& window = Program();
  std::string moves;
  moves.reserve(10'000'000);
  while (moves.size() < 10'000'000) moves.append(kGames[moves.size() / 120 % 4]);
  moves.resize(10'000'000);
  const double residentBefore = StatusMegabytes("VmRSS");
  ResetResidentPeak();
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    window.MP_SetKifu(moves);
    slowest = std::max(slowest, Seconds(std::chrono::steady_clock::now() - start));
    benchmark::DoNotOptimize(window.p_KifuPositions.KifuDataUbound());
  }
  state.counters["slowest_s"] = slowest;
  state.counters["positions_MB"] = static_cast<double>(window.p_KifuPositions.BytesHeld()) / 1e6;
  // The string itself is counted with what the rebuild holds and allocates on top of it.
  state.counters["input_and_growth_MB"] =
      StatusMegabytes("VmHWM") - residentBefore + static_cast<double>(moves.size()) / (1024.0 * 1024.0);
  window.MP_SetKifu("");
}
BENCHMARK(BM_SetKifuFiveMillionPairs)->Unit(benchmark::kMillisecond)->Iterations(3);

// The intake of the file, then a scroll of the list to its last row with a repaint; three
// runs, each after the list and the store are emptied, of which the fastest is set against
// the fastest wc -l (the first run also pays for what the window does once, such as the
// glyphs of the names it paints first, and is printed beside it). The targets are the UTF-8
// file's; the CP932 file, run after it so that the process peak is the UTF-8 intake's own,
// reports its figures alone.
void BM_IntakeOfAMillionRecords(benchmark::State& state, Encoding encoding) {
  MainWindow& window = Program();
  const std::string file = RecordFile(encoding);
  if (file.empty()) {
    state.SkipWithError("no CP932 twin of the record file");
    return;
  }
  const double fileMB = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
  const std::string wc = "wc -l '" + file + "' > /dev/null";

  // wc -l twice, so that both read the file from the page cache as the intake will.
  double wcSeconds = 1e9;
  for (int run = 0; run < 2; ++run) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(wc.c_str()) != 0) state.SkipWithError("wc -l failed");
    wcSeconds = std::min(wcSeconds, Seconds(std::chrono::steady_clock::now() - start));
  }

  Listbox& list = ControlByName<Listbox>(window, "ListBox1");
  auto* view = static_cast<QAbstractItemView*>(list.widget());
  const double residentBefore = StatusMegabytes("VmRSS");
  ResetResidentPeak();
  double intakeSeconds = 1e9, firstIntakeSeconds = 0, scrollEndMilliseconds = 0, scrollTopMilliseconds = 0;
  for (auto _ : state) {
    window.PushButton8_Action();
    fake::QueueOpenDialogResult(file);
    const auto start = std::chrono::steady_clock::now();
    window.MP_KifuFileOpen();
    // Listed means on screen: the view lays the rows out on the event loop, then paints.
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    if (firstIntakeSeconds == 0) firstIntakeSeconds = seconds;
    intakeSeconds = std::min(intakeSeconds, seconds);

    QElapsedTimer scroll;
    scroll.start();
    list.SetListIndex(list.ListCount() - 1);
    view->viewport()->repaint();
    scrollEndMilliseconds = static_cast<double>(scroll.nsecsElapsed()) / 1e6;
    scroll.restart();
    list.SetListIndex(0);
    view->viewport()->repaint();
    scrollTopMilliseconds = static_cast<double>(scroll.nsecsElapsed()) / 1e6;
  }
  const double peak = PeakResidentMegabytes();
  const double intakePeak = StatusMegabytes("VmHWM");
  state.counters["records"] = static_cast<double>(window.p_Kifu.Ubound() + 1);
  // The rows the view itself was told of: listed means on screen.
  state.counters["listed"] = static_cast<double>(view->model()->rowCount());
  state.counters["file_MB"] = fileMB;
  state.counters["wc_s"] = wcSeconds;
  state.counters["intake_s"] = intakeSeconds;
  state.counters["first_intake_s"] = firstIntakeSeconds;
  state.counters["intake_per_wc"] = intakeSeconds / wcSeconds;
  state.counters["process_peak_MB"] = peak;
  state.counters["peak_per_file"] = peak / fileMB;
  state.counters["resident_before_MB"] = residentBefore;
  state.counters["intake_growth_per_file"] = (intakePeak - residentBefore) / fileMB;
  state.counters["scroll_end_ms"] = scrollEndMilliseconds;
  state.counters["scroll_top_ms"] = scrollTopMilliseconds;
  window.PushButton8_Action();

  if (encoding == Encoding::Cp932) {
    std::printf("intake of %d records in CP932, %.1f MB:\n", kRecords, fileMB);
    std::printf("  read, decoded, stored, listed and painted in %.3f s (first run %.3f s), %.1f times wc -l "
                "(%.3f s); growth %.2f times the file\n",
                intakeSeconds, firstIntakeSeconds, intakeSeconds / wcSeconds, wcSeconds,
                (intakePeak - residentBefore) / fileMB);
    std::fflush(stdout);
    return;
  }
  auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
  std::printf("intake of %d records, %.1f MB:\n", kRecords, fileMB);
  std::printf("  read, stored, listed and painted in %.3f s (first run %.3f s), %.1f times wc -l (%.3f s): "
              "within %.0f times %s\n",
              intakeSeconds, firstIntakeSeconds, intakeSeconds / wcSeconds, wcSeconds, kMostIntakePerWc,
              verdict(intakeSeconds <= kMostIntakePerWc * wcSeconds));
  std::printf("  process peak %.0f MB, %.2f times the file: within %.1f times %s\n", peak, peak / fileMB,
              kMostPeakPerFile, verdict(peak <= kMostPeakPerFile * fileMB));
  std::printf("  scroll to the end and repaint %.2f ms: under %.0f ms %s\n", scrollEndMilliseconds,
              kMostScrollMilliseconds, verdict(scrollEndMilliseconds < kMostScrollMilliseconds));
  std::fflush(stdout);
}
BENCHMARK_CAPTURE(BM_IntakeOfAMillionRecords, utf8, Encoding::Utf8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_IntakeOfAMillionRecords, cp932, Encoding::Cp932)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where the intake's time goes: the file read and decoded, its lines read into the store,
// and the list built from the store (the view's layout included). Run after the intake above,
// so that its peak memory is not this one's.
void BM_IntakePhases(benchmark::State& state, Encoding encoding) {
  MainWindow& window = Program();
  const std::string file = RecordFile(encoding);
  double openSeconds = 0, readSeconds = 0, listRowsSeconds = 0, listSeconds = 0, readPeak = 0, listPeak = 0;
  for (auto _ : state) {
    window.PushButton8_Action();
    ResetResidentPeak();
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<TextInputStream> stream = FolderItem(file).OpenAsTextFile();
    openSeconds = Seconds(std::chrono::steady_clock::now() - start);
    if (!stream) {
      state.SkipWithError("the record file cannot be opened");
      break;
    }
    start = std::chrono::steady_clock::now();
    // As the reader does: the records keep their moves in the file's text.
    AddKifuLines(window.p_Kifu, stream->Text(), stream->Owner());
    stream->Close();
    readSeconds = Seconds(std::chrono::steady_clock::now() - start);
    stream.reset();
    readPeak = StatusMegabytes("VmHWM");
    ResetResidentPeak();
    start = std::chrono::steady_clock::now();
    window.MP_KifuListRead();
    listRowsSeconds = Seconds(std::chrono::steady_clock::now() - start);
    QCoreApplication::processEvents();
    listSeconds = Seconds(std::chrono::steady_clock::now() - start);
    listPeak = StatusMegabytes("VmHWM");
  }
  state.counters["open_decode_s"] = openSeconds;
  state.counters["read_lines_store_s"] = readSeconds;
  state.counters["list_s"] = listSeconds;
  state.counters["list_rows_s"] = listRowsSeconds;
  state.counters["read_peak_MB"] = readPeak;
  state.counters["list_peak_MB"] = listPeak;
  window.PushButton8_Action();
}
BENCHMARK_CAPTURE(BM_IntakePhases, utf8, Encoding::Utf8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IntakePhases, cp932, Encoding::Cp932)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The framework and the fake platform (for the open dialog) live in main's frame, so that the
// windows, the application and Qt go in that order before static destruction begins.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  RuntimeSession framework(argc, argv);
  FakePlatform platform;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
