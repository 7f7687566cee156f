// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qubrixel {

class BoardDisplay;
class LabelControl;
class ScrollBarControl;
struct Board;

constexpr int PatternCount = 76;

// Pattern n (1..76) shows winning line PatternLines[n]: the lines grouped by direction
// (rows, columns, plane diagonals, pillars, then the four kinds of slanted lines through
// the planes and the space diagonals), ascending within a group. Index 0 is unused.
extern const std::array<std::int8_t, PatternCount + 1> PatternLines;

// What a screen reader is told of pattern n beside its number: "Squares 01, 02, 03, 04", the
// four cells as their squares show them; empty outside 1..76.
std::string PatternSpokenCells(int n);

// The rules of the winning patterns viewer: it keeps no state of its own, the pattern shown
// is the scroll bar's position, and it draws on the main window's board.
class WinningPatterns {
public:
    WinningPatterns(BoardDisplay& display, Board& board) : display_(display), board_(board) {}

    // An empty board, the bar at 1, and pattern 1 shown.
    void FormShow(ScrollBarControl& scrollbarWinningPatterns, LabelControl& lblWinPatternNumber);
    // Every change of the bar's position: the marked squares cleared, the number shown, the
    // pattern's four squares green. The line sums stay as they are.
    void scrollbarWinningPatternsChange(const ScrollBarControl& scrollbarWinningPatterns,
                                        LabelControl& lblWinPatternNumber);

private:
    BoardDisplay& display_;
    Board& board_;
};

} // namespace qubrixel
