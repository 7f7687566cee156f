// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "record/SavedGame.h"

#include <cstddef>
#include <string>

namespace qubrixel {

// A recorded game after its first moves, as the main window shows it during a replay.
struct ReplayPosition {
    Board board;
    std::size_t moves = 0; // held to the game's length
    int lastCell = 0;      // the cell of the last move shown, 0 before the first
    int lastPlayer = 0;
    // At the game's last move: its result, and the lowest-numbered line it won (0 when the
    // game ended otherwise).
    bool atEnd = false;
    std::string result;
    int wonLine = 0;
};

ReplayPosition PositionAfter(const SavedGame& game, std::size_t moves);

// Which of the recorded game's moves the main board shows: all of them as they are played,
// a replay's step, or none once the board was cleared (a mode switch, the patterns viewer).
// A replay runs from its first step until the board is next cleared.
class Replay {
public:
    // A game began: the board follows it.
    void Follow() {
        running_ = false;
        cleared_ = false;
    }
    ReplayPosition Show(const SavedGame& game, std::size_t moves) {
        ReplayPosition position = PositionAfter(game, moves);
        running_ = true;
        cleared_ = false;
        step_ = position.moves;
        return position;
    }
    // The board was cleared; true when that ended a replay.
    bool Clear() {
        const bool ended = running_;
        running_ = false;
        cleared_ = true;
        return ended;
    }
    bool Running() const { return running_; }
    std::size_t MovesShown(std::size_t recorded) const {
        return running_ ? step_ : cleared_ ? 0 : recorded;
    }

private:
    bool running_ = false;
    bool cleared_ = false;
    std::size_t step_ = 0;
};

} // namespace qubrixel
