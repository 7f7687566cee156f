// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "computer/PossibleMoves.h"

#include <atomic>
#include <utility>

namespace qubrixel {

// The board queries every tactic is built from, over a board the caller owns (the
// computer's private copy). The search places temporary marks on that board and takes
// them back before it returns.
class Analysis {
public:
    explicit Analysis(Board& board, const std::atomic<bool>* cancel = nullptr);

    int CountLinesWithSum(int cell, int value) const;
    // Only for lines one mark short of complete (sum 3 or 30).
    int FirstEmptyCell(int line) const;
    // Only for lines with two empty cells (sum 2 or 20): the first and the last empty cell.
    std::pair<int, int> EmptyCellsOfLine(int line) const;
    int SliceTotal(int slice) const;

    void ClearPossibleMoves() { moves_.Clear(); }
    void AddPossibleMove(int cell) { moves_.Add(cell); }
    const PossibleMoves& Moves() const { return moves_; }

    bool FindCompletingCells(int player);
    bool FindForkCells(int player, bool record);
    // depth >= 2: a win in depth own moves through threes the opponent must block.
    bool SearchForcedWin(int depth, int player, bool record);
    bool FindTwoOneOneCells(int player, int threshold);
    // The slice block's scan for me = player: the empty cells of slices holding (in the
    // ordinary case) three opponent marks and none of mine, on at least three
    // (firstPass) or exactly two lines with a single opponent mark.
    bool FindSliceBlockCells(int player, bool firstPass);
    // Empty cells on at least threshold lines that are empty or hold a single mark.
    bool FindGeneralCells(int threshold);

    // Once the cancel flag is seen the searches return false at once.
    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }

    const Board& CurrentBoard() const { return board_; }

private:
    bool SearchPlain(int depth, int player, bool record);

    Board& board_;
    const std::atomic<bool>* cancel_;
    PossibleMoves moves_;
};

} // namespace qubrixel
