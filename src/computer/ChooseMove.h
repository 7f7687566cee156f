// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "computer/MoveDecision.h"
#include "computer/MoveTrace.h"
#include "computer/SkillLevel.h"

#include <atomic>

namespace qubrixel {

class Random;

// The move the computer plays for player at the given skill level, with the step that decided
// it (any level outside 1..MaxSkillLevel plays like 1); board has at least one empty cell. When
// cancel becomes true the choice may stop early; its result is then meaningless. The search places
// and takes back marks on board itself and leaves it as it found it: board must be a copy that
// nothing else reads or writes until the choice returns.
MoveDecision DecideComputerMoveOn(Board& board, int player, int level, Random& random,
                                  const TraceFn& trace, const std::atomic<bool>* cancel = nullptr);
// The cell of that decision.
int ChooseComputerMoveOn(Board& board, int player, int level, Random& random, const TraceFn& trace,
                         const std::atomic<bool>* cancel = nullptr);

// The same on a copy of board, for a caller that keeps using its own.
int ChooseComputerMove(const Board& board, int player, int level, Random& random,
                       const TraceFn& trace, const std::atomic<bool>* cancel = nullptr);

} // namespace qubrixel
