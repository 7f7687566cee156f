// SPDX-License-Identifier: MIT
#include "board/Board.h"

#include <algorithm>

namespace qubrixel {

namespace {

// Every straight line of four in the cube: a start cell and a direction whose four
// steps stay inside, taking each line once (from its smaller end).
constexpr LineCellTable MakeLineCells() {
    std::array<std::array<std::int8_t, 4>, LineCount> lines{};
    int n = 0;
    for (int dp = -1; dp <= 1; ++dp) {
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (dp == 0 && dr == 0 && dc == 0) {
                    continue;
                }
                for (int p = 0; p < 4; ++p) {
                    for (int r = 0; r < 4; ++r) {
                        for (int c = 0; c < 4; ++c) {
                            // The cell three steps away decides: if it is inside, the two between
                            // are as well. With p = 1 and dp = 1 the end would be 4, so the start
                            // is rejected.
                            const int ep = p + 3 * dp, er = r + 3 * dr, ec = c + 3 * dc;
                            if (ep < 0 || ep > 3 || er < 0 || er > 3 || ec < 0 || ec > 3) {
                                continue;
                            }
                            // Each line is met from both ends; keep the ascending one.
                            if (CellAt(ep, er, ec) < CellAt(p, r, c)) {
                                continue;
                            }
                            for (int k = 0; k < 4; ++k) {
                                lines[n][k] = static_cast<std::int8_t>(
                                    CellAt(p + k * dp, r + k * dr, c + k * dc));
                            }
                            ++n;
                        }
                    }
                }
            }
        }
    }
    // Sorting makes the line numbers independent of the loop order above. SliceLines refers to
    // lines by these numbers, so a change to the order or to CellAt would make that table wrong.
    std::sort(lines.begin(), lines.end());
    LineCellTable table{};
    for (int i = 0; i < LineCount; ++i) {
        // Lines are numbered from 1; entry 0 stays all zeros.
        table[i + 1] = lines[i];
    }
    return table;
}

} // namespace

const LineCellTable LineCells = MakeLineCells();

// Row 0 is filler, as slices count from 1. Each other row holds four line numbers from the sorted
// LineCells.
const SliceLineTable SliceLines = {{
    {0, 0, 0, 0},    {1, 20, 27, 34},  {47, 54, 55, 56}, {57, 64, 65, 66}, {67, 74, 75, 76},
    {1, 47, 57, 67}, {20, 54, 64, 74}, {27, 55, 65, 75}, {34, 56, 66, 76}, {2, 48, 58, 68},
    {8, 50, 60, 70}, {11, 51, 61, 71}, {15, 53, 63, 73}, {3, 49, 59, 69},  {14, 52, 62, 72},
    {5, 22, 29, 38}, {16, 25, 32, 45}, {6, 10, 13, 19},  {35, 39, 41, 44},
}};

// Turns LineCells around, from the cells of a line to the lines of a cell. Each cell's lines come
// out in ascending order.
CellLineTable BuildCellLines() {
    CellLineTable t;
    for (int line = 1; line <= LineCount; ++line) {
        for (const auto cell : LineCells[line]) {
            auto& count = t.CellLineCount[cell];
            t.CellLines[cell][count] = static_cast<std::int16_t>(line);
            ++count;
        }
    }
    return t;
}

// Built on the first call and shared from then on.
const CellLineTable& CellLinesTable() {
    static const CellLineTable table = BuildCellLines();
    return table;
}

// CellOwner must already hold the new mark, since its code is what gets added.
void Board::AddToLineSums(int cell) {
    const auto& t = CellLinesTable();
    for (int i = 0; i < t.CellLineCount[cell]; ++i) {
        LineSum[t.CellLines[cell][i]] += CellOwner[cell];
    }
}

void Board::SubtractFromLineSums(int cell) {
    const auto& t = CellLinesTable();
    for (int i = 0; i < t.CellLineCount[cell]; ++i) {
        LineSum[t.CellLines[cell][i]] -= CellOwner[cell];
    }
}

// The cell has to be empty: an earlier mark's code would stay in the sums.
void Board::Place(int cell, int player) {
    CellOwner[cell] = OwnerCode(player);
    AddToLineSums(cell);
}

// The reverse order of Place, because the subtraction still needs the mark's code.
void Board::TakeBack(int cell) {
    SubtractFromLineSums(cell);
    CellOwner[cell] = OwnerEmpty;
}

void Board::Reset() {
    CellOwner.fill(OwnerEmpty);
    LineSum.fill(0);
}

// Recomputes each sum from the cells and stops at the first mismatch. Cells marked OwnerPattern
// are left out, so they must not be counted in LineSum either.
bool Board::SumsConsistent() const {
    for (int line = 1; line <= LineCount; ++line) {
        int sum = 0;
        for (const auto cell : LineCells[line]) {
            if (CellOwner[cell] != OwnerPattern) {
                sum += CellOwner[cell];
            }
        }
        if (sum != LineSum[line]) {
            return false;
        }
    }
    return true;
}

} // namespace qubrixel
