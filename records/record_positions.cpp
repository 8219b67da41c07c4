// The positions of the record in hand, and showing one of them on the board cells.

#include "mainwindow/main_window.h"
#include "records/core/reversi_cpu.h"

void MainWindow::MP_SetKifu(std::string_view moves) {
  // The pairs are converted by the square-name rule that the controller's MP_KifuHenkan
  // applies too; it depends on the pair alone, so the positions need no controller.
  p_KifuPositions.SetKifu(moves, *p_ReversiCPU);
}

void MainWindow::MP_BoardSet(Integer pos) {
  if (pos < 0 || pos > p_KifuPositions.KifuDataUbound()) return;
  // A last-move mark that comes or goes changes no picture of its cell, so the cell is asked
  // to repaint; a piece that changes repaints its cell by itself.
  for (Integer i = 0; i < kCellCount; ++i) {
    reversiCanvas1& cell = BoardCell(i);
    if (!cell.ClickCheck) continue;
    cell.ClickCheck = false;
    cell.Refresh();
  }
  // An illegal pair may name a ring cell or cell 0; the mark goes there all the same and is
  // drawn only on playable squares.
  const Integer move = p_KifuPositions.KifuData(pos);
  if (move >= 0) {
    BoardCell(move).ClickCheck = true;
    BoardCell(move).Refresh();
  }
  const KifuPositions::Board& board = p_KifuPositions.BanmenRow(pos);
  for (Integer i = 0; i < kCellCount; ++i) {
    reversiCanvas1& cell = BoardCell(i);
    if (!cell.UseCheck) continue;
    const Integer color = board[static_cast<std::size_t>(i)];
    cell.PieceCheck = color;
    cell.MP_PieceReverse(color);
  }
}
