// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "solver/Masks.h"
#include "solver/PerfectBook.h"

#include <optional>

namespace qubrixel::solver {

enum class PerfectSource { WinInOne, ForcedBlock, Book, ForcedWinSearch };

struct PerfectChoice {
    int cell = 0;
    PerfectSource source = PerfectSource::WinInOne;
};

// The opener's move in its strategy, the one rule the builder, the checker and the game
// share: a win in one; else the block of the opponent's three; else the book; else the
// node-capped threat search (cap named by the book). Nothing when the opener is not to move,
// the game is over, or the position is not one the strategy answers.
std::optional<PerfectChoice> PerfectMove(const PerfectBook& book, const Board& board, int opener);

// The same rule on masks, opener to move; the cell is in the masks' own coordinates.
std::optional<PerfectChoice> PerfectMoveOnMasks(const PerfectBook* book, std::uint32_t leafNodeCap,
                                                Mask opener, Mask other);

} // namespace qubrixel::solver
