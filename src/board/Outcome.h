// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

namespace qubrixel {

// The lowest-numbered line whose four cells are all player's, 0 when there is none.
int LineWonBy(const Board& board, int player);

// The line holds no mark of one player at least, so it can still be won.
bool LineOpen(const Board& board, int line);

// Every line holds marks of both players, so no one can win any more: the game is drawn,
// whether or not cells are left.
bool NoLineOpen(const Board& board);

} // namespace qubrixel
