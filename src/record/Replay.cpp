// SPDX-License-Identifier: MIT
#include "record/Replay.h"

#include "board/Outcome.h"

#include <algorithm>

namespace qubrixel {

// Rebuilds a position by playing the recorded moves onto a new board from the first one, so
// stepping back needs no undo.
ReplayPosition PositionAfter(const SavedGame& game, std::size_t moves) {
    ReplayPosition position;
    position.moves = std::min(moves, game.moves.size());
    for (std::size_t i = 0; i < position.moves; ++i) {
        position.lastCell = game.moves[i];
        position.lastPlayer = game.PlayerOf(i);
        position.board.Place(position.lastCell, position.lastPlayer);
    }
    position.atEnd = position.moves == game.moves.size();
    if (position.atEnd) {
        position.result = game.result;
        // A game without moves leaves lastPlayer at 0, which is no player to look up a line for.
        if (position.lastPlayer != 0) {
            position.wonLine = LineWonBy(position.board, position.lastPlayer);
        }
    }
    return position;
}

} // namespace qubrixel
