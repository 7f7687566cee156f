// SPDX-License-Identifier: MIT
#include "board/BoardText.h"

#include <cstdio>

namespace qubrixel {

// Converts cell numbers and whole positions to text and back, the character at index i of a
// position standing for cell i + 1.
std::string CellDigits(int cell) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", cell);
    return digits;
}

std::optional<Board> ParseBoard(std::string_view text) {
    if (text.size() != CellCount) {
        return std::nullopt;
    }
    Board board;
    for (int cell = 1; cell <= CellCount; ++cell) {
        switch (text[cell - 1]) {
        case '.':
            break;
        case '1':
            // Place updates the line sums along with the owner, so the parsed board's sums match
            // its marks.
            board.Place(cell, 1);
            break;
        case '2':
            board.Place(cell, 2);
            break;
        default:
            return std::nullopt;
        }
    }
    return board;
}

std::string FormatBoard(const Board& board) {
    std::string text(CellCount, '.');
    for (int cell = 1; cell <= CellCount; ++cell) {
        // Other owner codes, such as OwnerPattern, keep the '.' fill and read back as empty.
        if (board.CellOwner[cell] == OwnerPlayer1) {
            text[cell - 1] = '1';
        } else if (board.CellOwner[cell] == OwnerPlayer2) {
            text[cell - 1] = '2';
        }
    }
    return text;
}

} // namespace qubrixel
