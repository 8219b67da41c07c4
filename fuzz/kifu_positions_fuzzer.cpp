// A move string set up as positions, then every position read cell by cell as replay reads
// it. The bounds follow the number of pairs; every board is either the all-0 board of an
// illegal pair or a real board with its ring, one piece more than the board before it, the
// mover's piece on the square named and only the other colour's pieces turned; the colour
// to move changes hands unless the other side has no legal square.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/core/square_names.h"
#include "records/core/kifu_positions.h"
#include "records/core/reversi_cpu.h"

namespace {

// The checks read every cell of every position, a hundred times the work of the set-up
// itself; left out of the coverage feedback, they cost no more than plain reads, and the
// set-up and the rules, which are instrumented, still lead the fuzzer.
#define NOT_COVERED __attribute__((no_sanitize("coverage")))

NOT_COVERED bool OnRing(int cell) {
  const int row = cell / 10;
  const int column = cell % 10;
  return row == 0 || row == 9 || column == 0 || column == 9;
}

NOT_COVERED bool AllZero(const KifuPositions::Board& board) {
  for (const std::int8_t v : board) {
    if (v != 0) return false;
  }
  return true;
}

NOT_COVERED int PieceCount(const KifuPositions::Board& board) {
  int count = 0;
  for (int cell = 0; cell < 100; ++cell) count += !OnRing(cell) && board[cell] > 0;
  return count;
}

NOT_COVERED ReversiCPU EngineOn(const KifuPositions::Board& board) {
  ReversiCPU engine;
  for (int cell = 0; cell < 100; ++cell) engine.p_Ban[cell] = board[cell];
  return engine;
}

NOT_COVERED bool HasLegalSquare(const KifuPositions::Board& board, Integer color) {
  const ReversiCPU engine = EngineOn(board);
  for (int cell = 11; cell <= 88; ++cell) {
    if (!OnRing(cell) && board[cell] == 0 && engine.MP_DirectionCheck(cell, color)) return true;
  }
  return false;
}

template <typename Read>
bool Throws(Read read) {
  try {
    read();
  } catch (const std::out_of_range&) {
    return true;
  }
  return false;
}

NOT_COVERED void CheckPositions(std::string_view moves, KifuPositions& positions,
                                ReversiCPU& engine) {
  positions.SetKifu(moves, engine);

  const auto n = static_cast<Integer>((moves.size() + 1) / 2);
  FUZZ_CHECK(positions.KifuDataUbound() == n);
  FUZZ_CHECK(positions.BanmenUbound() == n);
  FUZZ_CHECK(positions.PlayerColorUbound() == n - 1);
  FUZZ_CHECK(positions.KifuData(0) == -1);

  ReversiCPU start;
  start.MP_AllInitialize();
  KifuPositions::Board lastLegal{};
  for (int cell = 0; cell < 100; ++cell) {
    lastLegal[cell] = static_cast<std::int8_t>(start.p_Ban[cell]);
  }

  for (Integer row = 0; row <= n; ++row) {
    const KifuPositions::Board& board = positions.BanmenRow(row);
    for (Integer column = 0; column < 100; ++column) {
      const Integer v = positions.Banmen(row, column);
      FUZZ_CHECK(v == board[column]);
      FUZZ_CHECK(v >= -1 && v <= 2);
    }
    if (row < n) FUZZ_CHECK(positions.PlayerColor(row) == 1 || positions.PlayerColor(row) == 2);
    if (row == 0) {
      FUZZ_CHECK(board == lastLegal);
      continue;
    }

    const Integer cell = positions.KifuData(row);
    const Integer mover = positions.PlayerColor(row - 1);
    const Integer other = mover == 1 ? 2 : 1;
    FUZZ_CHECK(cell >= 0 && cell <= 98);
    FUZZ_CHECK(cell == KifuHenkan(moves.substr(2 * static_cast<std::size_t>(row - 1), 2)));

    const bool legal = !AllZero(board);
    if (legal) {
      for (int c = 0; c < 100; ++c) FUZZ_CHECK(OnRing(c) == (board[c] == -1));
      FUZZ_CHECK(lastLegal[cell] == 0 && board[cell] == mover);
      FUZZ_CHECK(PieceCount(board) == PieceCount(lastLegal) + 1);
      int turned = 0;
      for (int c = 0; c < 100; ++c) {
        if (c == cell || board[c] == lastLegal[c]) continue;
        FUZZ_CHECK(lastLegal[c] == other && board[c] == mover);
        ++turned;
      }
      FUZZ_CHECK(turned > 0);
    } else {
      // The pair named no square the mover could play on the board before it.
      const ReversiCPU before = EngineOn(lastLegal);
      FUZZ_CHECK(OnRing(cell) || lastLegal[cell] != 0 || !before.MP_DirectionCheck(cell, mover));
    }
    if (row < n) {
      const bool otherMoves = !legal || HasLegalSquare(board, other);
      FUZZ_CHECK(positions.PlayerColor(row) == (otherMoves ? other : mover));
    }
    if (legal) lastLegal = board;
  }

  // The engine is left on the board after the last legal pair.
  for (int c = 0; c < 100; ++c) FUZZ_CHECK(engine.p_Ban[c] == lastLegal[c]);

  FUZZ_CHECK(Throws([&] { positions.Banmen(n + 1, 0); }));
  FUZZ_CHECK(Throws([&] { positions.Banmen(0, 100); }));
  FUZZ_CHECK(Throws([&] { positions.KifuData(-1); }));
  FUZZ_CHECK(Throws([&] { positions.PlayerColor(n); }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view moves(reinterpret_cast<const char*>(data), size);
  ReversiCPU engine;
  KifuPositions positions;
  CheckPositions(moves, positions, engine);
  // A rebuild from a shorter string after a longer one, as a new selection does, must keep
  // nothing of the longer one.
  CheckPositions(moves.substr(0, size / 3), positions, engine);
  return 0;
}
