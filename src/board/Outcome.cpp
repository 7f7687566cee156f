// SPDX-License-Identifier: MIT
#include "board/Outcome.h"

namespace qubrixel {

int LineWonBy(const Board& board, int player) {
    const int target = 4 * OwnerCode(player);
    for (int line = 1; line <= LineCount; ++line) {
        if (board.LineSum[static_cast<std::size_t>(line)] == target) {
            return line;
        }
    }
    return 0;
}

bool LineOpen(const Board& board, int line) {
    // A sum below one mark of player 2 has none of player 2's; a whole number of them has
    // none of player 1's.
    const int sum = board.LineSum[static_cast<std::size_t>(line)];
    return sum < OwnerPlayer2 || sum % OwnerPlayer2 == 0;
}

bool NoLineOpen(const Board& board) {
    for (int line = 1; line <= LineCount; ++line) {
        if (LineOpen(board, line)) {
            return false;
        }
    }
    return true;
}

} // namespace qubrixel
