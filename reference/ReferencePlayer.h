// SPDX-License-Identifier: MIT
#pragma once

// The computer player written as plainly as it is described: no masks, no early exits, no
// memory of positions. The real one must give the same lists and draw the same numbers.

#include "board/Board.h"
#include "computer/ChooseMove.h"
#include "computer/Finders.h"
#include "computer/PossibleMoves.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace qubrixel::reference {

class Analysis {
public:
    explicit Analysis(Board& board) : board_(board) {}

    int CountLinesWithSum(int cell, int value) const;
    int FirstEmptyCell(int line) const;
    std::pair<int, int> EmptyCellsOfLine(int line) const;
    int SliceTotal(int slice) const;
    void ClearPossibleMoves() { moves_.Clear(); }
    void AddPossibleMove(int cell) { moves_.Add(cell); }
    const PossibleMoves& Moves() const { return moves_; }

    bool FindCompletingCells(int p);
    bool FindForkCells(int p, bool record);
    bool SearchForcedWin(int depth, int p, bool record);
    bool FindTwoOneOneCells(int p, int threshold);

    // Calls of SearchForcedWin, the recursive ones included: the measure of a hard position.
    std::int64_t SearchCalls() const { return searchCalls_; }

    Board& board_;

private:
    PossibleMoves moves_;
    std::int64_t searchCalls_ = 0;
};

// Same contract as the real ChooseComputerMove (no cancel). searchCalls, if given,
// receives the number of SearchForcedWin calls the choice made.
int ChooseComputerMove(const Board& board, int player, int level, Random& random,
                       const TraceFn& trace, std::int64_t* searchCalls = nullptr);

FinderResult RunFinder(const Board& board, int me, Finder finder);

} // namespace qubrixel::reference
