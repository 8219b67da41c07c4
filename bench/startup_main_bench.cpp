// Start-up against a bare Qt Widgets program that only shows an empty 700 x 500 window: the
// time from starting each process to its window being shown and painted, and its resident
// memory once it has come to rest. The targets, judged on xcb, the platform people run the
// program on: time within 2.5 times the bare program's, memory within 1.75 times. Offscreen,
// the tests' platform, is measured too and printed for information only: its bare window
// costs less, so the same cost of the program's own makes a larger ratio there.
//
//   startup_main_bench [--runs N] [--verbose]   the driver: starts the children in turn, N
//                                               times each (15 unless told), on offscreen and
//                                               on xcb, and prints medians and ratios for
//                                               each, and for xcb a verdict on the targets
//   startup_main_bench --program                the program's own start-up (ProgramMain)
//   startup_main_bench --minimal                the bare window, in this executable
//   startup_minimal                             the bare window, built with Qt Widgets only
//
// The driver measures from just before fork() to the moment a child's "painted" line comes
// through the pipe, so exec, the dynamic loader and static initialisation are counted. A
// child reports once its first window has had its first paint and the rest of that paint
// pass has run; then it waits 1.5 s at rest, reports VmRSS and quits, and a child that does
// not exit cleanly breaks the run. The yardstick is startup_minimal, which loads no more
// libraries than such a program would; beside it the driver runs the bare window of this
// executable ("bare+lib"), which tells what the program's libraries cost on their own from
// what its start-up does.
//
// For xcb the driver starts an X server of its own (Xvfb, on a display it finds free), or
// uses DISPLAY when no Xvfb can be started, and says so when there is neither. The exit
// status says whether the measuring ran, not whether a target held: 0 when every run on
// every platform reported, 2 when one did not.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <time.h>
#include <unistd.h>

#ifndef STARTUP_MINIMAL_ONLY
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "app/app.h"
#include "framework/application.h"
#endif

namespace {

// Taken before anything else in main runs.
timespec g_mainEntered{};

double MillisecondsSince(const timespec& since) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec - since.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec - since.tv_nsec) / 1e6;
}

// A field of /proc/self/status in kilobytes; -1 when it is missing.
long StatusKilobytes(std::string_view field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kilobytes = -1;
  while (std::fgets(line, sizeof line, status)) {
    const std::string_view text(line);
    if (text.starts_with(field) && text.size() > field.size() && text[field.size()] == ':') {
      kilobytes = std::atol(line + field.size() + 1);
    }
  }
  std::fclose(status);
  return kilobytes;
}

// The process's age from the kernel's start time (field 22 of /proc/self/stat, in clock
// ticks since boot), for a child run by hand; the driver's own clock is finer.
double MillisecondsSinceProcessStart() {
  std::FILE* stat = std::fopen("/proc/self/stat", "r");
  if (!stat) return -1;
  char buffer[1024];
  const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, stat);
  std::fclose(stat);
  buffer[length] = '\0';
  // The command name may hold spaces; the fields after it are counted from its ')'.
  const char* at = std::strrchr(buffer, ')');
  if (!at) return -1;
  unsigned long long startTicks = 0;
  int field = 2;
  for (const char* p = at + 1; *p; ++p) {
    if (*p == ' ' && ++field == 22) {
      startTicks = std::strtoull(p + 1, nullptr, 10);
      break;
    }
  }
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double nowMs = static_cast<double>(boot.tv_sec) * 1e3 + static_cast<double>(boot.tv_nsec) / 1e6;
  return nowMs - static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Watches the whole application for the first paint of a shown window. Every widget that is
// dirty at the first show is painted in the same pass of the backing store, before control
// returns to the event loop; so a zero timer started at the first paint event runs after
// the whole window has been painted and flushed to the platform.
class FirstPaintWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    ++paints_;
    if (!seen_ && static_cast<QWidget*>(watched)->window()->isVisible()) {
      seen_ = true;
      QTimer::singleShot(0, this, [this] { reportPainted(); });
    }
    return false;
  }

 private:
  // The lines the driver reads: "painted", the milliseconds since main began, the paint
  // events so far and the process's age by the kernel (in its 10 ms ticks); "rss", VmRSS and
  // RssAnon in kilobytes.
  void reportPainted() {
    std::printf("painted %.3f %d %.0f\n", MillisecondsSince(g_mainEntered), paints_,
                MillisecondsSinceProcessStart());
    std::fflush(stdout);
    QTimer::singleShot(1500, this, [] {
      std::printf("rss %ld %ld\n", StatusKilobytes("VmRSS"), StatusKilobytes("RssAnon"));
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  }

  bool seen_ = false;
  int paints_ = 0;
};

int RunMinimal(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaintWatch watch;
  app.installEventFilter(&watch);
  QWidget window;
  window.resize(700, 500);
  window.show();
  return QApplication::exec();
}

#ifndef STARTUP_MINIMAL_ONLY

// ProgramMain, with the watch on the application before the first window exists.
int RunProgram(int argc, char** argv) {
  RuntimeSession framework(argc, argv);
  FirstPaintWatch watch;
  qApp->installEventFilter(&watch);
  _Main();
  qApp->removeEventFilter(&watch);
  return RuntimeExit();
}

struct Run {
  bool ok = false;
  double paintedMs = 0;  // fork to the child's report of its first paint
  double inMainMs = 0;   // main's entry to that report, in the child
  int paints = 0;        // paint events the child had seen by then
  long rssKb = 0;
  long anonKb = 0;
};

std::string SelfPath() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return std::string(path, static_cast<std::size_t>(length));
}

// An X server is still finishing with a client that has just gone when the next one
// connects: a child started at once took some 45 ms longer to construct its application
// there, bare window or not, and a pause of 0.1 s was enough to avoid it. Each child starts
// after this pause, so that it meets a server at rest, as a program started by hand does.
constexpr auto kPauseBetweenChildren = std::chrono::milliseconds(300);

// Starts the executable with one argument and reads its reports, with a bound of 30 s.
Run RunChild(const std::string& executable, const char* mode, bool verbose) {
  std::this_thread::sleep_for(kPauseBetweenChildren);
  Run run;
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    if (!verbose) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, STDERR_FILENO);
    }
    if (mode) {
      execl(executable.c_str(), executable.c_str(), mode, static_cast<char*>(nullptr));
    } else {
      execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return run;
  }
  std::string pending;
  bool painted = false, rested = false;
  const auto deadline = start + std::chrono::seconds(30);
  while (!rested) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[512];
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    const auto arrived = std::chrono::steady_clock::now();
    pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      if (line.starts_with("painted ")) {
        run.paintedMs = std::chrono::duration<double, std::milli>(arrived - start).count();
        std::sscanf(line.c_str(), "painted %lf %d", &run.inMainMs, &run.paints);
        painted = true;
      } else if (line.starts_with("rss ")) {
        std::sscanf(line.c_str(), "rss %ld %ld", &run.rssKb, &run.anonKb);
        rested = true;
      }
    }
  }
  close(pipeEnds[0]);
  if (!rested) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  run.ok = painted && rested && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Side {
  const char* name;
  std::string executable;
  const char* mode;
  std::vector<Run> runs;

  template <class F>
  double MedianOf(F field) const {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(field(run));
    return Median(std::move(values));
  }
};

constexpr double kTimeTarget = 2.5;
constexpr double kMemoryTarget = 1.75;

// Runs every side on the platform that the environment names, prints its runs, medians and
// ratios, and the verdict when judged; returns false when a child did not report.
bool MeasurePlatform(const char* platform, bool judged, std::vector<Side> sides, int runs, bool verbose) {
  const std::size_t count = sides.size();
  std::printf("\n== %s, %d runs each, in turn\n", platform, runs);
  // One of each first, unrecorded, so that every one finds its files in the page cache.
  for (Side& side : sides) {
    if (!RunChild(side.executable, side.mode, verbose).ok) {
      std::printf("%s: the %s run did not report a painted window and its memory\n", platform, side.name);
      return false;
    }
  }
  std::printf("%-8s %4s %12s %12s %7s %10s %10s\n", "", "run", "painted ms", "in main ms", "paints",
              "VmRSS kB", "RssAnon kB");
  for (int round = 0; round < runs; ++round) {
    for (std::size_t k = 0; k < count; ++k) {
      Side& side = sides[(static_cast<std::size_t>(round) + k) % count];
      const Run run = RunChild(side.executable, side.mode, verbose);
      if (!run.ok) {
        std::printf("%s: the %s run %d did not report a painted window and its memory\n", platform, side.name,
                    round);
        return false;
      }
      side.runs.push_back(run);
      std::printf("%-8s %4d %12.1f %12.1f %7d %10ld %10ld\n", side.name, round, run.paintedMs, run.inMainMs,
                  run.paints, run.rssKb, run.anonKb);
    }
  }

  const double minimalMs = sides[0].MedianOf([](const Run& r) { return r.paintedMs; });
  const double programMs = sides[1].MedianOf([](const Run& r) { return r.paintedMs; });
  const double minimalKb = sides[0].MedianOf([](const Run& r) { return static_cast<double>(r.rssKb); });
  const double programKb = sides[1].MedianOf([](const Run& r) { return static_cast<double>(r.rssKb); });
  std::printf("medians over %d runs (%s); bare+lib is the bare window with the program's libraries:\n", runs,
              platform);
  for (const Side& side : sides) {
    std::printf("  %-8s painted %7.1f ms (in main %6.1f ms)   VmRSS at rest %7.0f kB (anon %6.0f kB)\n",
                side.name, side.MedianOf([](const Run& r) { return r.paintedMs; }),
                side.MedianOf([](const Run& r) { return r.inMainMs; }),
                side.MedianOf([](const Run& r) { return static_cast<double>(r.rssKb); }),
                side.MedianOf([](const Run& r) { return static_cast<double>(r.anonKb); }));
  }
  const double timeRatio = programMs / minimalMs;
  const double memoryRatio = programKb / minimalKb;
  if (!judged) {
    std::printf("ratios %s, for information: time %.2fx, memory %.2fx\n", platform, timeRatio, memoryRatio);
    return true;
  }
  const bool timeHeld = timeRatio <= kTimeTarget, memoryHeld = memoryRatio <= kMemoryTarget;
  std::printf("verdict %s: time %.2fx (target %.2fx) %s, memory %.2fx (target %.2fx) %s: %s\n", platform, timeRatio,
              kTimeTarget, timeHeld ? "held" : "missed", memoryRatio, kMemoryTarget, memoryHeld ? "held" : "missed",
              timeHeld && memoryHeld ? "PASS" : "FAIL");
  return true;
}

// An X server of the driver's own, stopped with the driver.
class XServer {
 public:
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  // Starts Xvfb on the first free display, which it writes to a pipe once it accepts
  // clients; the display's name (":N"), or "" when no Xvfb could be started within 10 s.
  std::string Start() {
    int ends[2];
    if (pipe(ends) != 0) return {};
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    pid_ = fork();
    if (pid_ == 0) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      const std::string fd = std::to_string(ends[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ends[1]);
    std::string number;
    if (pid_ > 0) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (number.empty() || number.back() != '\n') {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{ends[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[32];
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
      }
    }
    close(ends[0]);
    if (number.empty() || number.back() != '\n') return {};
    number.pop_back();
    return ":" + number;
  }

 private:
  pid_t pid_ = -1;
};

int RunDriver(int argc, char** argv) {
  int runs = 15;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--verbose") == 0) verbose = true;
  }
  const std::string self = SelfPath();
  std::string minimal = self.substr(0, self.rfind('/') + 1) + "startup_minimal";
  const char* minimalMode = nullptr;
  if (access(minimal.c_str(), X_OK) != 0) {
    std::printf("note: no startup_minimal beside this executable; the bare window runs in this one,\n"
                "      with all of the program's libraries loaded\n");
    minimal = self;
    minimalMode = "--minimal";
  }
  std::vector<Side> sides = {{"minimal", minimal, minimalMode, {}}, {"program", self, "--program", {}}};
  if (!minimalMode) sides.push_back({"bare+lib", self, "--minimal", {}});

  bool ran = true;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ran = MeasurePlatform("offscreen", false, sides, runs, verbose) && ran;

  XServer server;
  std::string display = server.Start();
  const char* where = "Xvfb";
  if (display.empty() && std::getenv("DISPLAY")) {
    display = std::getenv("DISPLAY");
    where = "DISPLAY";
  }
  if (display.empty()) {
    std::printf("\n== xcb: not measured, since no Xvfb could be started and DISPLAY is unset: no verdict\n");
  } else {
    std::printf("\nxcb on %s (%s)", display.c_str(), where);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    ran = MeasurePlatform("xcb", true, sides, runs, verbose) && ran;
  }
  return ran ? 0 : 2;
}

#endif  // STARTUP_MINIMAL_ONLY

}  // namespace

int main(int argc, char** argv) {
  clock_gettime(CLOCK_MONOTONIC, &g_mainEntered);
#ifdef STARTUP_MINIMAL_ONLY
  return RunMinimal(argc, argv);
#else
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--program") return RunProgram(argc, argv);
  if (mode == "--minimal") return RunMinimal(argc, argv);
  return RunDriver(argc, argv);
#endif
}
