// SPDX-License-Identifier: MIT
#include "game/WinningPatterns.h"

#include "board/Board.h"
#include "board/BoardText.h"
#include "game/BoardDisplay.h"
#include "platform/Controls.h"

#include <string>

namespace qubrixel {

// clang-format off
const std::array<std::int8_t, PatternCount + 1> PatternLines = {0,
    1, 20, 27, 34, 47, 54, 55, 56, 57, 64, 65, 66, 67, 74, 75, 76,  // rows
    2, 8, 11, 15, 48, 50, 51, 53, 58, 60, 61, 63, 68, 70, 71, 73,   // columns
    3, 14, 49, 52, 59, 62, 69, 72,                                  // diagonals in a plane
    4, 9, 12, 17, 21, 23, 24, 26, 28, 30, 31, 33, 37, 40, 42, 46,   // pillars
    5, 22, 29, 38,                                                  // plane and column up
    16, 25, 32, 45,                                                 // plane up, column down
    6, 10, 13, 19,                                                  // plane and row up
    35, 39, 41, 44,                                                 // plane up, row down
    7, 18, 36, 43};                                                 // space diagonals
// clang-format on

std::string PatternSpokenCells(int n) {
    if (n < 1 || n > PatternCount) {
        return {};
    }
    std::string text = "Squares";
    const char* separator = " ";
    for (const auto cell :
         LineCells[static_cast<std::size_t>(PatternLines[static_cast<std::size_t>(n)])]) {
        text += separator + CellDigits(cell);
        separator = ", ";
    }
    return text;
}

void WinningPatterns::FormShow(ScrollBarControl& scrollbarWinningPatterns,
                               LabelControl& lblWinPatternNumber) {
    display_.ResetBoard();
    scrollbarWinningPatterns.SetPosition(1);
    // Setting the position it already has fires no change, so show pattern 1 here.
    scrollbarWinningPatternsChange(scrollbarWinningPatterns, lblWinPatternNumber);
}

void WinningPatterns::scrollbarWinningPatternsChange(
    const ScrollBarControl& scrollbarWinningPatterns, LabelControl& lblWinPatternNumber) {
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!board_.IsEmpty(cell)) {
            display_.SetSquare(cell, OwnerEmpty);
        }
    }
    const int n = scrollbarWinningPatterns.Position();
    lblWinPatternNumber.SetCaption(std::to_string(n));
    if (n < 1 || n > PatternCount) {
        return;
    }
    for (const auto cell :
         LineCells[static_cast<std::size_t>(PatternLines[static_cast<std::size_t>(n)])]) {
        display_.SetSquare(cell, OwnerPattern);
    }
}

} // namespace qubrixel
