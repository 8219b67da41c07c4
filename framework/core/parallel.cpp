/*
 * Decides how many parts a piece of work is worth, where they begin, and runs them on threads that
 * are all joined before returning.
 */
#include "framework/core/parallel.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kBytesPerPart = std::size_t{4} << 20;
constexpr std::size_t kMostParts = 12;

}  // namespace

std::size_t ParallelParts(std::size_t bytes) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // 20 MiB on 8 cores gives min(8, 12, 5) = 5 parts; below 4 MiB the division gives 0, raised to
  // 1.
  return std::max<std::size_t>(1, std::min({cores, kMostParts, bytes / kBytesPerPart}));
}

std::vector<std::size_t> ParallelCuts(std::size_t bytes) {
  const std::size_t parts = ParallelParts(bytes);
  std::vector<std::size_t> cuts;
  for (std::size_t part = 1; part < parts; ++part) cuts.push_back(PartStart(bytes, parts, part));
  return cuts;
}

void RunInParallel(std::size_t parts, const std::function<void(std::size_t)>& part) {
  std::vector<std::thread> workers;
  workers.reserve(parts > 1 ? parts - 1 : 0);
  std::size_t started = 1;
  try {
    for (; started < parts; ++started) workers.emplace_back(part, started);
  } catch (const std::system_error&) {
    // Out of threads: what did not start runs below.
  }
  if (parts > 0) part(0);
  // started stopped at the first part whose thread failed to start, so no part is skipped or run
  // twice.
  for (std::size_t i = started; i < parts; ++i) part(i);
  for (std::thread& worker : workers) worker.join();
}
