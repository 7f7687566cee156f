// SPDX-License-Identifier: MIT
#include "game/TakeBack.h"

#include "game/BoardDisplay.h"
#include "game/GameFlow.h"
#include "game/HumanTurn.h"
#include "record/MoveRecord.h"
#include "sound/SoundEvents.h"

namespace qubrixel {

int TakeBack::Count() const {
    return g_.state.CurrentMode == HumanVsHuman ? 1 : 2;
}

bool TakeBack::Available() const {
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
        display_.TakeBackMark(game.moves[i - 1]);
    }
    if (remaining == 0) {
        display_.ShowMoves(0, 0, 0);
        // As before the first move of a game.
        g_.controls.btnStartStop->SetEnabled(false);
    } else {
        display_.ShowMoves(static_cast<int>(remaining), game.moves[remaining - 1],
                           game.PlayerOf(remaining - 1));
    }
    display_.LowerOccupiedSquares();
    s.CurrentPlayer = game.PlayerOf(remaining);
    g_.listeners.MovesTakenBack(count);
    flow_.BeginTurn(s.CurrentPlayer);
}

} // namespace qubrixel
