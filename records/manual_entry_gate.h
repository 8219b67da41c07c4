#pragma once
// Manual entry records a move after the last one, so a move clicked on an earlier position
// would be written where it was never played. The board therefore refuses clicks while an
// earlier position of the manual record is on show.

class MainWindow;

// Opens or closes the board for clicks to match the position on show: closed exactly when
// the window is in manual entry mode and shows a position below the last one. Called
// wherever the shown position, the positions or the mode change outside a click.
void MatchClickGateToShownPosition(MainWindow& window);
