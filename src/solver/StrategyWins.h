// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "solver/PerfectBook.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace qubrixel::solver {

// Where the opener's strategy proves a win, for hints and tools: the book's run-time rule
// played out, and a proof search below it off the strategy.

// The player to move opened the game: as many marks of each on the board.
bool OpenerToMove(const Board& board);

// The position, opener to move, lies on the strategy: some replies of the other player
// lead the run-time rule there from the empty board.
bool StrategyReaches(const PerfectBook& book, const Board& board, int opener);

// The run-time rule wins from the position, opener to move: a look at every reply shows it
// wins against them all, or the strategy leads there. False also where both looks give up
// (a few milliseconds each).
bool RuleWins(const PerfectBook& book, const Board& board, int opener);

struct ForcedWin {
    int cell = 0;
    bool now = false; // the cell completes a line
};

// A winning move for player, to move on board: the strategy's move where the book and its
// leaf search answer (player opened the game), else one found by a proof search of at most
// budget work, itself node-capped. Nothing when none was found or cancel turned true.
std::optional<ForcedWin> FindForcedWin(const PerfectBook* book, const Board& board, int player,
                                       std::int64_t budget,
                                       const std::atomic<bool>* cancel = nullptr);

} // namespace qubrixel::solver
