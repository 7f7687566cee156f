// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameContext.h"

namespace qubrixel {

// A human has the board: a game runs in a mode with a human, it is the human's turn and
// the turn has begun (board input on), so no computer choice runs.
inline bool HumansTurn(const GameContext& g) {
    const GameState& s = g.state;
    return s.GameInProgress && !s.DemoInProgress && s.CurrentMode != ComputerVsComputer &&
           (s.CurrentMode == HumanVsHuman || s.CurrentPlayer == 1) &&
           g.controls.panelSquares->Enabled();
}

} // namespace qubrixel
