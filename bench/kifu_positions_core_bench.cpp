// Rebuilding the positions of a record: a full game, as every record chosen in the list and
// every click in manual entry costs, and strings of five million pairs, the most a pasted
// or dropped text is expected to hold (10 MB), which must rebuild in 2 s and 200 MB.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <string_view>

#include "records/core/kifu_positions.h"
#include "records/core/reversi_cpu.h"

namespace {

constexpr std::string_view kFullGame =
    "D3C5F6F5F4C3C4D2E2B4D1F3B5E3F2F1A4D6E6E7F7B6E8C6B3A5D7A3E1A6G1A2C2C7B8D8C8G8G6H6G5H5"
    "G4H4H3G7H8F8H7A8A7B7A1B2G3G2H2H1C1B1";

constexpr std::size_t kTenMegabytes = 10'000'000;

std::string Repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  while (text.size() + piece.size() <= bytes) text.append(piece);
  text.append(piece.substr(0, bytes - text.size()));
  return text;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

void RunSetKifu(benchmark::State& state, std::string_view moves) {
  ReversiCPU engine;
  KifuPositions positions;
  for (auto _ : state) {
    positions.SetKifu(moves, engine);
    benchmark::DoNotOptimize(positions.BanmenUbound());
  }
  state.counters["positions"] = static_cast<double>(positions.BanmenUbound() + 1);
  state.counters["bytes_held"] = static_cast<double>(positions.BytesHeld());
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * moves.size()));
}

void BM_SetKifuFullGame(benchmark::State& state) { RunSetKifu(state, kFullGame); }
BENCHMARK(BM_SetKifuFullGame);

// After the first 60 pairs the board is full, so every further pair meets an occupied square.
void BM_SetKifuFiveMillionPairsOfRepeatedGame(benchmark::State& state) {
  const std::string moves = Repeated(kFullGame, kTenMegabytes);
  RunSetKifu(state, moves);
}
BENCHMARK(BM_SetKifuFiveMillionPairsOfRepeatedGame)->Unit(benchmark::kMillisecond);

// a1 stays empty and encloses nothing: every pair walks all eight directions.
void BM_SetKifuFiveMillionPairsThatEncloseNothing(benchmark::State& state) {
  const std::string moves = Repeated("a1", kTenMegabytes);
  RunSetKifu(state, moves);
}
BENCHMARK(BM_SetKifuFiveMillionPairsThatEncloseNothing)->Unit(benchmark::kMillisecond);

// What a replay step reads: one whole position, cell by cell.
void BM_ReadPositionCellByCell(benchmark::State& state) {
  ReversiCPU engine;
  KifuPositions positions;
  positions.SetKifu(kFullGame, engine);
  Integer row = 0;
  for (auto _ : state) {
    Integer sum = 0;
    for (Integer column = 0; column < 100; ++column) sum += positions.Banmen(row, column);
    benchmark::DoNotOptimize(sum);
    row = row == positions.BanmenUbound() ? 0 : row + 1;
  }
}
BENCHMARK(BM_ReadPositionCellByCell);

}  // namespace
