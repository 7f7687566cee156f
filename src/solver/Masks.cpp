// SPDX-License-Identifier: MIT
#include "solver/Masks.h"

namespace qubrixel::solver {

// Precomputes the winning lines as 64-bit masks and answers questions about lines by scanning
// them. Both tables are built on first use and then shared by reference; the per-cell lists come
// from the line masks, so their indices are valid in that table. The remaining functions keep no
// state of their own.
const std::array<Mask, LineCount>& LineMasks() {
    static const std::array<Mask, LineCount> masks = [] {
        std::array<Mask, LineCount> m{};
        for (int line = 1; line <= LineCount; ++line) {
            for (const auto cell : LineCells[line]) {
                m[line - 1] |= CellBit(cell);
            }
        }
        return m;
    }();
    return masks;
}

const std::array<CellLineList, CellCount>& LinesThroughCells() {
    static const std::array<CellLineList, CellCount> lists = [] {
        std::array<CellLineList, CellCount> l{};
        const auto& lines = LineMasks();
        for (int i = 0; i < LineCount; ++i) {
            for (int c = 0; c < CellCount; ++c) {
                if (lines[i] & (Mask{1} << c)) {
                    l[c].lines[l[c].count++] = static_cast<std::uint8_t>(i);
                }
            }
        }
        return l;
    }();
    return lists;
}

Mask CompletingCells(Mask mine, Mask theirs) {
    Mask cells = 0;
    for (const Mask line : LineMasks()) {
        // For a line mask 0xF and mine 0x7, rest is 0x8, so cell 4 completes it. A line already
        // full leaves 0, which ExactlyOne rejects.
        const Mask rest = line & ~mine;
        if ((line & theirs) == 0 && ExactlyOne(rest)) {
            // OR merges repeats: a cell that completes two lines is still one bit, so callers may
            // count the bits as distinct cells.
            cells |= rest;
        }
    }
    return cells;
}

bool HasOpenLine(Mask theirs) {
    for (const Mask line : LineMasks()) {
        if ((line & theirs) == 0) {
            return true;
        }
    }
    return false;
}

bool HasFourInLine(Mask mine) {
    for (const Mask line : LineMasks()) {
        if ((line & mine) == line) {
            return true;
        }
    }
    return false;
}

BoardMasks MasksOf(const Board& board) {
    BoardMasks m;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board.CellOwner[cell] == OwnerPlayer1) {
            m.player1 |= CellBit(cell);
        } else if (board.CellOwner[cell] == OwnerPlayer2) {
            m.player2 |= CellBit(cell);
        }
    }
    return m;
}

} // namespace qubrixel::solver
