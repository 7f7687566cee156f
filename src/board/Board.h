// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace qubrixel {

constexpr int CellCount = 64;
constexpr int LineCount = 76;
constexpr int SliceCount = 18;
constexpr int MaxLinesPerCell = 7;

// Owner codes: a line's sum of codes tells both players' counts on it.
constexpr std::int16_t OwnerEmpty = 0;
constexpr std::int16_t OwnerPlayer1 = 1;
constexpr std::int16_t OwnerPlayer2 = 10;
constexpr std::int16_t OwnerPattern = 20;

constexpr std::int16_t OwnerCode(int player) {
    return player == 2 ? OwnerPlayer2 : OwnerPlayer1;
}

// Cells, lines and slices count from 1; index 0 of every table is unused.
using LineCellTable = std::array<std::array<std::int8_t, 4>, LineCount + 1>;
using SliceLineTable = std::array<std::array<std::int8_t, 4>, SliceCount + 1>;

// The 76 lines, each as its four cells ascending, numbered in lexicographic order.
extern const LineCellTable LineCells;
// The four parallel lines covering each of the 18 planar slices.
extern const SliceLineTable SliceLines;

struct CellLineTable {
    std::array<std::int16_t, CellCount + 1> CellLineCount{};
    std::array<std::array<std::int16_t, MaxLinesPerCell>, CellCount + 1> CellLines{};
};

// Fills the lines through every cell, each list in ascending line number.
CellLineTable BuildCellLines();
// The table every board operation uses, built once.
const CellLineTable& CellLinesTable();

// CellOwner and LineSum. A plain value, so the computer can search a private copy.
struct Board {
    std::array<std::int16_t, CellCount + 1> CellOwner{};
    std::array<std::int16_t, LineCount + 1> LineSum{};

    void AddToLineSums(int cell);
    void SubtractFromLineSums(int cell);
    // Owner first, then sums; the reverse to take a mark back. The order is binding.
    void Place(int cell, int player);
    void TakeBack(int cell);
    void Reset();
    // The owner code of one cell alone, sums untouched: how the display marks a square.
    void SetOwner(int cell, std::int16_t owner) { CellOwner[cell] = owner; }
    void ClearLineSums() { LineSum.fill(0); }

    bool IsEmpty(int cell) const { return CellOwner[cell] == OwnerEmpty; }
    // LineSum equals the sum of its cells' codes, pattern cells counted as 0.
    bool SumsConsistent() const;
    bool operator==(const Board&) const = default;
};

constexpr int PlaneOf(int cell) {
    return (cell - 1) / 16;
}
constexpr int RowOf(int cell) {
    return ((cell - 1) / 4) % 4;
}
constexpr int ColumnOf(int cell) {
    return (cell - 1) % 4;
}
constexpr int CellAt(int plane, int row, int column) {
    return 16 * plane + 4 * row + column + 1;
}

} // namespace qubrixel
