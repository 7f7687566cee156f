// SPDX-License-Identifier: MIT
#include "computer/Analysis.h"

#include "computer/ForcedWin.h"

namespace qubrixel {

// Answers the questions the computer's tactics ask, mostly by comparing line sums: k marks of one
// player alone on a line give k or 10 * k. The finders collect candidate cells in moves_, clearing
// it first, and return whether there were any. SearchForcedWin works on bit masks where it can and
// otherwise on board_ through SearchPlain, whose recursion ends in FindForkCells. The board and
// the cancel flag are only referred to, so both must outlive this object.
Analysis::Analysis(Board& board, const std::atomic<bool>* cancel)
    : board_(board), cancel_(cancel) {}

// A sum names one mix of marks: 20 is two marks of player 2 and none of player 1, as four cells
// cannot hold enough ones to make up a ten.
int Analysis::CountLinesWithSum(int cell, int value) const {
    const auto& t = CellLinesTable();
    int count = 0;
    for (int i = 0; i < t.CellLineCount[cell]; ++i) {
        if (board_.LineSum[t.CellLines[cell][i]] == value) {
            ++count;
        }
    }
    return count;
}

int Analysis::FirstEmptyCell(int line) const {
    for (const auto cell : LineCells[line]) {
        if (board_.IsEmpty(cell)) {
            return cell;
        }
    }
    return 0;
}

std::pair<int, int> Analysis::EmptyCellsOfLine(int line) const {
    int first = 0;
    int last = 0;
    for (const auto cell : LineCells[line]) {
        if (board_.IsEmpty(cell)) {
            if (first == 0) {
                first = cell;
            } else {
                last = cell;
            }
        }
    }
    return {first, last};
}

int Analysis::SliceTotal(int slice) const {
    int total = 0;
    for (const auto line : SliceLines[slice]) {
        total += board_.LineSum[line];
    }
    return total;
}

// Three marks of one player and nothing else leave exactly one empty cell. A cell that completes
// two lines is passed to AddPossibleMove once for each.
bool Analysis::FindCompletingCells(int player) {
    const int m = OwnerCode(player);
    ClearPossibleMoves();
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] == 3 * m) {
            AddPossibleMove(FirstEmptyCell(line));
        }
    }
    return moves_.Count() > 0;
}

// Counts for each empty cell the lines through it that hold two marks of player and none of the
// opponent. A mark where two such lines cross makes two threes at once, and one reply can block
// only one of them. With record false moves_ stays untouched, so the search can call this without
// losing what it has collected.
bool Analysis::FindForkCells(int player, bool record) {
    const int m = OwnerCode(player);
    if (record) {
        ClearPossibleMoves();
    }
    std::array<int, CellCount + 1> counter{};
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] == 2 * m) {
            for (const auto cell : LineCells[line]) {
                if (board_.IsEmpty(cell)) {
                    ++counter[cell];
                }
            }
        }
    }
    bool result = false;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board_.IsEmpty(cell) && counter[cell] >= 2) {
            result = true;
            if (record) {
                AddPossibleMove(cell);
            }
        }
    }
    return result;
}

bool Analysis::SearchForcedWin(int depth, int player, bool record) {
    // The masks know only the two players' marks; any other board (a highlighted pattern
    // cell, sums out of step) takes the plain way, which reads the board as it is.
    ForcedWinQuery query;
    query.depth = depth;
    query.cancel = cancel_;
    const std::int16_t m = OwnerCode(player);
    const std::int16_t o = OwnerCode(3 - player);
    for (int cell = 1; cell <= CellCount; ++cell) {
        const std::int16_t owner = board_.CellOwner[cell];
        if (owner == m) {
            // Cell 1 is bit 0 and cell 64 is bit 63. The shifted one must be 64 bits wide for the
            // upper cells.
            query.me |= std::uint64_t{1} << (cell - 1);
        } else if (owner == o) {
            query.opp |= std::uint64_t{1} << (cell - 1);
        } else if (owner != OwnerEmpty) {
            return SearchPlain(depth, player, record);
        }
    }
    if (depth > MaxMaskSearchDepth || !board_.SumsConsistent()) {
        return SearchPlain(depth, player, record);
    }
    // A null pointer stands for record false: only the answer is wanted, not the first moves.
    return SearchForcedWinMasks(query, record ? &moves_ : nullptr);
}

// Each level turns a line of two into a three, lets the opponent block it, and searches one level
// less deep. Depth 3, for example, is one three and its block, then a fork, then the completing
// move.
bool Analysis::SearchPlain(int depth, int player, bool record) {
    if (depth <= 2) {
        return FindForkCells(player, record);
    }
    // Where the original let pending messages through, the private copy only looks
    // whether the choice was called off.
    if (Cancelled()) {
        return false;
    }
    const int m = OwnerCode(player);
    const int o = OwnerCode(3 - player);
    const int opponent = 3 - player;
    if (record) {
        ClearPossibleMoves();
    }
    bool result = false;
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] != 2 * m) {
            continue;
        }
        const auto [a, b] = EmptyCellsOfLine(line);
        // Either empty cell can make the three while the other takes the block, and the two
        // choices leave different positions.
        const std::pair<int, int> pairs[2] = {{a, b}, {b, a}};
        for (const auto& [mine, reply] : pairs) {
            // If the block fell on a line with two opponent marks, it would make a three for the
            // opponent, and the next move would no longer be free.
            if (CountLinesWithSum(reply, 2 * o) != 0) {
                continue;
            }
            board_.Place(mine, player);
            board_.Place(reply, opponent);
            if (SearchPlain(depth - 1, player, false)) {
                result = true;
                // Deeper levels are called with record false, so only first moves of the whole
                // sequence are collected.
                if (record) {
                    AddPossibleMove(mine);
                }
            }
            // Also reached when the deeper call was cancelled, so the board is restored in that
            // case too. The line sums are then as before, which the outer loop relies on.
            board_.TakeBack(mine);
            board_.TakeBack(reply);
        }
    }
    return result;
}

bool Analysis::FindTwoOneOneCells(int player, int threshold) {
    const int m = OwnerCode(player);
    ClearPossibleMoves();
    bool result = false;
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] != 2 * m) {
            continue;
        }
        const auto [a, b] = EmptyCellsOfLine(line);
        for (const int cell : {a, b}) {
            // Lines with a single mark of either player. A cell on one line with sum 1 and one
            // with sum 10 reaches a threshold of 2; the line of two itself does not count.
            const int k = CountLinesWithSum(cell, 1) + CountLinesWithSum(cell, 10);
            if (k >= threshold) {
                AddPossibleMove(cell);
                result = true;
            }
        }
    }
    return result;
}

bool Analysis::FindSliceBlockCells(int player, bool firstPass) {
    const int o = OwnerCode(3 - player);
    const int target = 3 * o;
    std::array<int, SliceCount + 1> total{};
    for (int slice = 1; slice <= SliceCount; ++slice) {
        // The four parallel lines share no cell, so their sums add up to the slice's 16 cells. For
        // player 1 the target is 30, for player 2 it is 3.
        total[slice] = SliceTotal(slice);
    }
    ClearPossibleMoves();
    for (int slice = 1; slice <= SliceCount; ++slice) {
        if (total[slice] != target) {
            continue;
        }
        for (const auto line : SliceLines[slice]) {
            for (const auto cell : LineCells[line]) {
                if (!board_.IsEmpty(cell)) {
                    continue;
                }
                const int k = CountLinesWithSum(cell, o);
                if (firstPass ? k >= 3 : k == 2) {
                    AddPossibleMove(cell);
                }
            }
        }
    }
    return moves_.Count() > 0;
}

bool Analysis::FindGeneralCells(int threshold) {
    ClearPossibleMoves();
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!board_.IsEmpty(cell)) {
            continue;
        }
        // The three sums exclude each other, so no line counts twice. A line with two marks, such
        // as 2 or 11, adds nothing.
        const int k =
            CountLinesWithSum(cell, 0) + CountLinesWithSum(cell, 1) + CountLinesWithSum(cell, 10);
        if (k >= threshold) {
            AddPossibleMove(cell);
        }
    }
    return moves_.Count() > 0;
}

} // namespace qubrixel
