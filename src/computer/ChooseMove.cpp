// SPDX-License-Identifier: MIT
#include "computer/ChooseMove.h"

#include "computer/Tactics.h"
#include "platform/Random.h"

namespace qubrixel {

// Tries the level's tactic steps in order and returns the decision of the first one that yields a
// move, with one Analysis on the caller's board shared by them all. The other two entry points
// keep only that decision's cell.
MoveDecision DecideComputerMoveOn(Board& board, int player, int level, Random& random,
                                  const TraceFn& trace, const std::atomic<bool>* cancel) {
    Analysis analysis(board, cancel);
    MoveChoice choice(analysis, player, random, trace);
    for (const TacticStep& step : LevelTactics(level)) {
        // A cancelled search returns false just like one that found nothing, so without this check
        // the remaining steps would still be run.
        if (analysis.Cancelled()) {
            break;
        }
        MoveDecision decision;
        if (choice.Run(step, &decision)) {
            return decision;
        }
    }
    // Called off: any empty cell will do, the caller drops it.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board.IsEmpty(cell)) {
            return {cell, TacticKind::RandomMove, 0};
        }
    }
    // Reached only on a full board, which the precondition excludes; cell 1 is then not a playable
    // move.
    return {1, TacticKind::RandomMove, 0};
}

int ChooseComputerMoveOn(Board& board, int player, int level, Random& random, const TraceFn& trace,
                         const std::atomic<bool>* cancel) {
    return DecideComputerMoveOn(board, player, level, random, trace, cancel).cell;
}

int ChooseComputerMove(const Board& board, int player, int level, Random& random,
                       const TraceFn& trace, const std::atomic<bool>* cancel) {
    Board copy = board;
    return ChooseComputerMoveOn(copy, player, level, random, trace, cancel);
}

} // namespace qubrixel
