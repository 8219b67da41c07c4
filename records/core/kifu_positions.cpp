#include "records/core/kifu_positions.h"

#include <stdexcept>

#include "game/core/square_names.h"

void KifuPositions::ThrowOutOfRange(const char* what) { throw std::out_of_range(what); }

void KifuPositions::Clear() {
  kifuData_.clear();
  playerColor_.clear();
  boardOf_.clear();
  boards_.clear();
}

std::size_t KifuPositions::BytesHeld() const {
  return kifuData_.capacity() * sizeof(std::int8_t) +
         playerColor_.capacity() * sizeof(std::int8_t) +
         boardOf_.capacity() * sizeof(std::uint8_t) + boards_.capacity() * sizeof(Board);
}

void KifuPositions::AppendPosition(Integer cell, std::uint8_t board) {
  kifuData_.push_back(static_cast<std::int8_t>(cell));
  boardOf_.push_back(board);
}

std::uint8_t KifuPositions::AddBoard(const ReversiCPU& engine) {
  Board& board = boards_.emplace_back();
  for (std::size_t i = 0; i < board.size(); ++i) {
    board[i] = static_cast<std::int8_t>(engine.p_Ban[i]);
  }
  return static_cast<std::uint8_t>(boards_.size() - 1);
}

void KifuPositions::SetKifu(std::string_view moves, ReversiCPU& engine) {
  engine.MP_AllInitialize();
  Clear();

  const std::size_t pairCount = (moves.size() + 1) / 2;
  // A rebuild that shrinks a record by far should not keep the memory of the long one.
  if (kifuData_.capacity() > 2 * (pairCount + 1)) {
    kifuData_.shrink_to_fit();
    playerColor_.shrink_to_fit();
    boardOf_.shrink_to_fit();
  }
  kifuData_.reserve(pairCount + 1);
  boardOf_.reserve(pairCount + 1);
  playerColor_.reserve(pairCount);
  // The all-0 board, the start position and at most 60 boards after legal moves.
  boards_.reserve(62);

  boards_.emplace_back();  // kIllegalBoard, all 0
  AppendPosition(-1, AddBoard(engine));

  // True when white plays the next pair.
  bool whiteNext = false;
  for (std::size_t i = 0; i < moves.size(); i += 2) {
    const Integer color = whiteNext ? 1 : 2;
    whiteNext = !whiteNext;
    const Integer cell = KifuHenkan(moves.substr(i, 2));
    playerColor_.push_back(static_cast<std::int8_t>(color));

    const Integer result = engine.MP_Action(cell, color);
    if (result == -1) {
      AppendPosition(cell, kIllegalBoard);
      continue;
    }
    AppendPosition(cell, AddBoard(engine));
    // The other side has no legal square and passes: the mover plays the next pair too.
    if (result == 1) whiteNext = !whiteNext;
  }
}
