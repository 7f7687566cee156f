// SPDX-License-Identifier: MIT
#include "board/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace qubrixel {
namespace {

// The published numbering of the 76 lines, written out by hand.
const char* const kLineListing =
    "1,2,3,4 1,5,9,13 1,6,11,16 1,17,33,49 1,18,35,52 1,21,41,61 1,22,43,64 2,6,10,14 "
    "2,18,34,50 2,22,42,62 3,7,11,15 3,19,35,51 3,23,43,63 4,7,10,13 4,8,12,16 4,19,34,49 "
    "4,20,36,52 4,23,42,61 4,24,44,64 5,6,7,8 5,21,37,53 5,22,39,56 6,22,38,54 7,23,39,55 "
    "8,23,38,53 8,24,40,56 9,10,11,12 9,25,41,57 9,26,43,60 10,26,42,58 11,27,43,59 "
    "12,27,42,57 12,28,44,60 13,14,15,16 13,25,37,49 13,26,39,52 13,29,45,61 13,30,47,64 "
    "14,26,38,50 14,30,46,62 15,27,39,51 15,31,47,63 16,27,38,49 16,28,40,52 16,31,46,61 "
    "16,32,48,64 17,18,19,20 17,21,25,29 17,22,27,32 18,22,26,30 19,23,27,31 20,23,26,29 "
    "20,24,28,32 21,22,23,24 25,26,27,28 29,30,31,32 33,34,35,36 33,37,41,45 33,38,43,48 "
    "34,38,42,46 35,39,43,47 36,39,42,45 36,40,44,48 37,38,39,40 41,42,43,44 45,46,47,48 "
    "49,50,51,52 49,53,57,61 49,54,59,64 50,54,58,62 51,55,59,63 52,55,58,61 52,56,60,64 "
    "53,54,55,56 57,58,59,60 61,62,63,64";

// Compares the table with the listing line by line. Both the lines and the cells within a line
// must be in the listed order, since other tests and callers name lines by number.
TEST(LineCells, MatchesThePublishedNumbering) {
    std::istringstream in(kLineListing);
    std::string tuple;
    int line = 0;
    while (in >> tuple) {
        ++line;
        std::istringstream cells(tuple);
        std::string cell;
        for (int k = 0; k < 4; ++k) {
            // Takes the text up to the next comma; the fourth cell has none after it and ends with
            // the tuple.
            std::getline(cells, cell, ',');
            EXPECT_EQ(LineCells[line][k], std::stoi(cell)) << "line " << line;
        }
    }
    // The loop checks only the lines that are listed, so the count proves that none is left out.
    EXPECT_EQ(line, LineCount);
}

TEST(SliceLines, EachSlicePartitionsSixteenCellsOfOnePlane) {
    for (int slice = 1; slice <= SliceCount; ++slice) {
        std::vector<int> cells;
        for (const auto line : SliceLines[slice]) {
            cells.insert(cells.end(), LineCells[line].begin(), LineCells[line].end());
        }
        // Sorting brings equal cells together, so adjacent_find finds a cell that two lines of the
        // slice share. With 16 cells and no repeat, the lines cover 16 different cells.
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << slice;
        EXPECT_EQ(cells.size(), 16u);
    }
}

TEST(BuildCellLines, CountsAndOrder) {
    const auto t = BuildCellLines();
    // The eight corners of the cube and its eight inner cells lie on seven lines each, the other
    // 48 cells on four.
    const std::vector<int> sevenLineCells{1,  4,  13, 16, 22, 23, 26, 27,
                                          38, 39, 42, 43, 49, 52, 61, 64};
    int total = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const bool seven =
            std::find(sevenLineCells.begin(), sevenLineCells.end(), cell) != sevenLineCells.end();
        EXPECT_EQ(t.CellLineCount[cell], seven ? 7 : 4) << "cell " << cell;
        total += t.CellLineCount[cell];
    }
    // Counted from the cells, 16 * 7 + 48 * 4 = 304; counted from the lines, 76 * 4 = 304.
    EXPECT_EQ(total, 304);
    // Only the first CellLineCount entries of a row are compared; whatever follows them is not
    // part of the cell's lines.
    auto linesOf = [&](int cell) {
        return std::vector<int>(t.CellLines[cell].begin(),
                                t.CellLines[cell].begin() + t.CellLineCount[cell]);
    };
    EXPECT_EQ(linesOf(64), (std::vector<int>{7, 19, 38, 46, 69, 73, 76}));
    EXPECT_EQ(linesOf(17), (std::vector<int>{4, 47, 48, 49}));
    EXPECT_EQ(linesOf(22), (std::vector<int>{7, 10, 22, 23, 49, 50, 54}));
}

TEST(BoardSums, PlacingRaisesEveryLineThroughTheCell) {
    Board b;
    b.Place(1, 1);
    for (int line = 1; line <= 7; ++line) {
        EXPECT_EQ(b.LineSum[line], 1);
    }
    b.Place(2, 2);
    EXPECT_EQ(b.LineSum[1], 11);
    for (int line : {8, 9, 10}) {
        EXPECT_EQ(b.LineSum[line], 10);
    }
    EXPECT_TRUE(b.SumsConsistent());
}

TEST(BoardSums, ThreeOfPlayerTwoThenBlockedIsDead) {
    Board b;
    for (int cell : {1, 2, 3}) {
        b.Place(cell, 2);
    }
    // The sum keeps both counts apart: 30 is three marks of player 2 alone, and 31 shows the added
    // mark of player 1.
    EXPECT_EQ(b.LineSum[1], 30);
    b.Place(4, 1);
    EXPECT_EQ(b.LineSum[1], 31);
}

TEST(BoardSums, TakingBackRestoresEverySum) {
    Board b;
    for (int cell : {5, 22, 43}) {
        b.Place(cell, 1);
    }
    b.Place(64, 2);
    const Board before = b;
    b.Place(27, 2);
    b.TakeBack(27);
    EXPECT_EQ(b, before);
}

TEST(BoardSums, PatternCellsAreNotCounted) {
    Board b;
    // Written directly rather than through Place, so no line sum changes. The consistency check
    // has to pass over such a cell, and Reset has to clear it.
    b.CellOwner[3] = OwnerPattern;
    EXPECT_TRUE(b.SumsConsistent());
    b.Reset();
    EXPECT_EQ(b, Board{});
}

TEST(CellNumbering, PlaneRowColumnRoundTrip) {
    for (int cell = 1; cell <= CellCount; ++cell) {
        EXPECT_EQ(CellAt(PlaneOf(cell), RowOf(cell), ColumnOf(cell)), cell);
    }
    // A round trip would also hold with the axes exchanged. This fixes the plane as the slowest:
    // plane 1 starts after the 16 cells of plane 0.
    EXPECT_EQ(CellAt(1, 0, 0), 17);
}

} // namespace
} // namespace qubrixel
