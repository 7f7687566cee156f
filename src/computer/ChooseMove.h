// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <atomic>
#include <functional>
#include <string>

namespace qubrixel {

class Random;

// Receives the reasoning of a decided move: the deciding tactic's text, then the
// candidates line; without the "SK../ n: " prefix, which the caller adds.
using TraceFn = std::function<void(const std::string&)>;

// The cell the computer plays for player at the given skill level (any level outside
// 1..15 plays like 1). Works on its own copy of board; board has at least one empty cell.
// When cancel becomes true the choice may stop early; its result is then meaningless.
int ChooseComputerMove(const Board& board, int player, int level, Random& random,
                       const TraceFn& trace, const std::atomic<bool>* cancel = nullptr);

} // namespace qubrixel
