// SPDX-License-Identifier: MIT
#include "computer/ChooseMove.h"

#include "computer/Tactics.h"
#include "platform/Random.h"

namespace qubrixel {

// Picks the computer's move by running the level's tactics in order, over one shared Analysis,
// until one yields a cell. The cancel flag is looked at before each tactic, and the lowest empty
// cell is the fallback.
int ChooseComputerMoveOn(Board& board, int player, int level, Random& random, const TraceFn& trace,
                         const std::atomic<bool>* cancel) {
    Analysis analysis(board, cancel);
    MoveChoice choice(analysis, player, random, trace);
    for (const TacticStep& step : LevelTactics(level)) {
        if (analysis.Cancelled()) {
            break;
        }
        int cell = 0;
        if (choice.Run(step, &cell)) {
            return cell;
        }
    }
    // Called off: any empty cell will do, the caller drops it.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board.IsEmpty(cell)) {
            return cell;
        }
    }
    // Reached only with a full board, which callers must not pass.
    return 1;
}

int ChooseComputerMove(const Board& board, int player, int level, Random& random,
                       const TraceFn& trace, const std::atomic<bool>* cancel) {
    // Takes the search's temporary marks in place of the caller's board.
    Board copy = board;
    return ChooseComputerMoveOn(copy, player, level, random, trace, cancel);
}

} // namespace qubrixel
