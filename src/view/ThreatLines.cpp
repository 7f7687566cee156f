// SPDX-License-Identifier: MIT
#include "view/ThreatLines.h"

namespace qubrixel {

// Goes through the lines by number, counts the owners of each line's cells and reports a line
// where one player has three marks and the last cell is empty.
std::vector<ThreatLine> ThreatLines(const Board& board) {
    std::vector<ThreatLine> threats;
    for (int line = 1; line <= LineCount; ++line) {
        int empty = 0;
        int marks[3] = {0, 0, 0};
        for (const int cell : LineCells[static_cast<std::size_t>(line)]) {
            switch (board.CellOwner[static_cast<std::size_t>(cell)]) {
            case OwnerEmpty:
                ++empty;
                break;
            case OwnerPlayer1:
                ++marks[1];
                break;
            case OwnerPlayer2:
                ++marks[2];
                break;
            // Any other owner counts as neither mark nor empty, so three marks beside such a cell
            // give empty == 0 and no threat.
            default:
                break;
            }
        }
        for (int player = 1; player <= 2; ++player) {
            if (marks[player] == 3 && empty == 1) {
                threats.push_back({line, player});
            }
        }
    }
    return threats;
}

} // namespace qubrixel
