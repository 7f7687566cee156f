// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <vector>

namespace qubrixel {

// A line one mark from being won: three marks of one player and one empty cell.
struct ThreatLine {
    int line = 0;
    int player = 0;
    bool operator==(const ThreatLine&) const = default;
};

// The threats on the board in line order, read from the owners alone: the patterns viewer's
// cells (and the line sums it clears) never make one.
std::vector<ThreatLine> ThreatLines(const Board& board);

} // namespace qubrixel
