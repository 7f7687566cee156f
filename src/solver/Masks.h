// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <array>
#include <bit>
#include <cstdint>

namespace qubrixel::solver {

// One bit per cell: bit n-1 for cell n.
using Mask = std::uint64_t;

constexpr Mask CellBit(int cell) {
    return Mask{1} << (cell - 1);
}

// The 76 lines as masks, in the board's line order (index 0 is line 1).
const std::array<Mask, LineCount>& LineMasks();
// The lines through each cell (index cell-1), as indices into LineMasks, ascending.
struct CellLineList {
    std::array<std::uint8_t, MaxLinesPerCell> lines{};
    int count = 0;
};
const std::array<CellLineList, CellCount>& LinesThroughCells();

// The cells that would complete a line of four for `mine`: lines holding three of its marks
// and an empty fourth cell.
Mask CompletingCells(Mask mine, Mask theirs);
// Some line still holds no mark of `theirs`, so the other side can still win.
bool HasOpenLine(Mask theirs);
bool HasFourInLine(Mask mine);

// The two players' marks of a board.
struct BoardMasks {
    Mask player1 = 0;
    Mask player2 = 0;
};
BoardMasks MasksOf(const Board& board);

// Bit counts without the library call the baseline instruction set would make of popcount.
constexpr bool AtLeastTwo(Mask m) {
    return (m & (m - 1)) != 0;
}
constexpr bool ExactlyOne(Mask m) {
    return m != 0 && !AtLeastTwo(m);
}
constexpr int Count(Mask m) {
    m = m - ((m >> 1) & 0x5555555555555555ULL);
    m = (m & 0x3333333333333333ULL) + ((m >> 2) & 0x3333333333333333ULL);
    m = (m + (m >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((m * 0x0101010101010101ULL) >> 56);
}

// The lowest cell of a non-empty mask.
inline int LowestCell(Mask m) {
    return std::countr_zero(m) + 1;
}

} // namespace qubrixel::solver
