// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

struct GameContext;
class BoardDisplay;
class GameFlow;
class MoveRecord;

// Takes back the last move (Human vs Human) or the computer's last move and the human's
// before it (Human vs Computer) during a human's turn, leaving the game as it was before
// those moves; the clocks keep the time already spent.
class TakeBack {
public:
    TakeBack(GameContext& context, BoardDisplay& display, GameFlow& flow, const MoveRecord& record)
        : g_(context), display_(display), flow_(flow), record_(record) {}

    bool Available() const;
    // Beeps where nothing can be taken back.
    void Run();

private:
    int Count() const;

    GameContext& g_;
    BoardDisplay& display_;
    GameFlow& flow_;
    const MoveRecord& record_;
};

} // namespace qubrixel
