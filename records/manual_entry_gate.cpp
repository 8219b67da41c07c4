#include "records/manual_entry_gate.h"

#include "mainwindow/main_window.h"

void MatchClickGateToShownPosition(MainWindow& window) {
  const Integer last = window.p_KifuPositions.KifuDataUbound();
  const bool earlier = window.p_Mode == 1 && window.p_Position >= 0 && window.p_Position < last;
  // The gate is the cells' own re-entry guard: a cell ignores a mouse-down while it is set,
  // and only the cell's own click handling clears it, which cannot start while it is set.
  // The per-turn gate WaitCheck would not hold: the turn timers open it on every turn, also
  // while an earlier position is on show. Nothing of this runs inside a click, when the one
  // cell being clicked holds the guard for itself.
  for (Integer i = 0; i < MainWindow::kCellCount; ++i) window.BoardCell(i).MouseDownCheck = earlier;
}
