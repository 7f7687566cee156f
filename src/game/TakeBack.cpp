// SPDX-License-Identifier: MIT
#include "game/TakeBack.h"

#include "game/BoardDisplay.h"
#include "game/GameFlow.h"
#include "game/HumanTurn.h"
#include "record/MoveRecord.h"
#include "sound/SoundEvents.h"

#include <cstdio>

namespace qubrixel {

int TakeBack::Count() const {
    return g_.state.CurrentMode == HumanVsHuman ? 1 : 2;
}

bool TakeBack::Available() {
    // The record follows every move of the game; were it ever out of step, nothing is
    // taken back rather than the wrong cells.
    const auto moves = static_cast<int>(record_.Game().moves.size());
    return HumansTurn(g_) && moves == g_.state.MoveCount && moves >= Count();
}

void TakeBack::Run() {
    if (!Available()) {
        g_.services.sound.BeepIfEnabled();
        return;
    }
    GameState& s = g_.state;
    const SavedGame& game = record_.Game();
    const int count = Count();
    const auto remaining = game.moves.size() - static_cast<std::size_t>(count);

    // The turn ends here: its time so far stays spent.
    g_.players.SetTimeLeft(s.CurrentPlayer, g_.players.TimeLeftNow(s.CurrentPlayer));
    display_.DisableBoardInput();
    for (std::size_t i = game.moves.size(); i > remaining; --i) {
        const int cell = game.moves[i - 1];
        g_.board.SubtractFromLineSums(cell);
        display_.SetSquare(cell, OwnerEmpty);
    }
    s.MoveCount = static_cast<int>(remaining);
    g_.controls.panelNumberOfMoves->SetCaption(std::to_string(s.MoveCount));
    if (remaining == 0) {
        s.LastMoveCell = 0;
        g_.MovePanel(1).SetCaption("  ");
        g_.MovePanel(2).SetCaption("  ");
        // As before the first move of a game.
        g_.controls.btnStartStop->SetEnabled(false);
    } else {
        const int last = game.moves[remaining - 1];
        const int mover = game.PlayerOf(remaining - 1);
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", last);
        g_.MovePanel(mover).SetCaption(digits);
        g_.MovePanel(3 - mover).SetCaption("");
        s.LastMoveCell = last;
    }
    display_.LowerOccupiedSquares();
    s.CurrentPlayer = game.PlayerOf(remaining);
    g_.listeners.MovesTakenBack(count);
    flow_.BeginTurn(s.CurrentPlayer);
}

} // namespace qubrixel
