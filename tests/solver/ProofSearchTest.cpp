// SPDX-License-Identifier: MIT
#include "solver/ProofSearch.h"

#include "SolverPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace qubrixel::solver {
namespace {

TEST(ProofSearch, GivesTheKnownVerdictsOfSmallPositions) {
    struct Case {
        const std::string* board;
        Verdict verdict;
        int move; // 0: any winning move
    };
    const Case cases[] = {
        {&ImmediateWin, Verdict::Win, 4},           {&DoubleThreat, Verdict::Win, 1},
        {&BlockMakesDoubleThreat, Verdict::Win, 1}, {&ThreeThreats, Verdict::Win, 0},
        {&NoForcedWin, Verdict::NoWin, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.board);
        const ProofResult r = ProveWin(BoardOf(*c.board), 1, {RunTimeProofBudget * 4, 5000});
        EXPECT_EQ(r.verdict, c.verdict);
        if (c.verdict == Verdict::Win) {
            EXPECT_TRUE(BoardOf(*c.board).IsEmpty(r.move));
            if (c.move != 0) {
                EXPECT_EQ(r.move, c.move);
            }
        }
    }
}

// Player 2 threatens 64 before player 1's double threat: the block comes first, and the
// proof still finds player 1's win beyond the threat search's reach or says there is none;
// either way it must not claim the double threat at 1.
TEST(ProofSearch, NeverPlaysIntoTheOpponentsThreeInALine) {
    const ProofResult r = ProveWin(BoardOf(DefenderThreeFirst), 1, {RunTimeProofBudget, 5000});
    if (r.verdict == Verdict::Win) {
        EXPECT_EQ(r.move, 64);
    }
}

TEST(ProofSearch, AfterTheWinningMoveTheOtherSideHasNoWinAndABudgetStopsTheSearch) {
    const Board three = BoardOf(ThreeThreats);
    const ProofResult win = ProveWin(three, 1, {RunTimeProofBudget, 5000});
    ASSERT_EQ(win.verdict, Verdict::Win);
    Board after = three;
    after.Place(win.move, 1);
    // After the winning move player 2 has no forced win of its own.
    EXPECT_EQ(ProveWin(after, 2, {RunTimeProofBudget, 5000}).verdict, Verdict::NoWin);

    // The empty board is far beyond a budget of a thousand nodes.
    const ProofResult unknown = ProveWin(Board{}, 1, {1000, 5000});
    EXPECT_EQ(unknown.verdict, Verdict::Unknown);
    EXPECT_LT(unknown.work, 1000 + 5000 + 100);
}

// Plain minimax to the end of the game, mover to move, remembered by position: 1 the mover
// forces a line, 0 a draw, -1 the other side forces one.
using Memo = std::map<std::pair<Mask, Mask>, int>;
int Value(Mask mover, Mask other, Memo& memo) {
    const auto known = memo.find({mover, other});
    if (known != memo.end()) {
        return known->second;
    }
    const Mask empty = ~(mover | other);
    int best = empty == 0 ? 0 : -1;
    for (Mask e = empty; e != 0 && best < 1; e &= e - 1) {
        if (HasFourInLine(mover | (e & (~e + 1)))) {
            best = 1;
        }
    }
    for (Mask e = empty; e != 0 && best < 1; e &= e - 1) {
        best = std::max(best, -Value(other, mover | (e & (~e + 1)), memo));
    }
    memo[{mover, other}] = best;
    return best;
}

// Endgames small enough for minimax: the proof search's verdict, proof or disproof, is the
// game's value in every one.
TEST(ProofSearch, AgreesWithMinimaxOnEndgames) {
    std::mt19937_64 random(3);
    int wins = 0;
    int noWins = 0;
    for (int trial = 0; wins + noWins < 40 && trial < 5000; ++trial) {
        // A random game of 50 to 58 marks in which nobody makes three in a line.
        Board board;
        Mask marks[2] = {0, 0};
        bool stuck = false;
        const int count = 50 + 2 * (trial % 5);
        for (int k = 0; k < count && !stuck; ++k) {
            Mask& mine = marks[k % 2];
            const Mask theirs = marks[1 - k % 2];
            std::vector<int> cells;
            for (int cell = 1; cell <= CellCount; ++cell) {
                if (((mine | theirs) & CellBit(cell)) == 0 &&
                    CompletingCells(mine | CellBit(cell), theirs) == 0) {
                    cells.push_back(cell);
                }
            }
            stuck = cells.empty();
            if (!stuck) {
                const int cell = cells[random() % cells.size()];
                mine |= CellBit(cell);
                board.Place(cell, k % 2 + 1);
            }
        }
        if (stuck) {
            continue;
        }
        const BoardMasks m = MasksOf(board);
        if (!HasOpenLine(m.player2)) {
            continue; // player 1 can win nowhere: settled at the leaf
        }
        Memo memo;
        const bool wins1 = Value(m.player1, m.player2, memo) == 1;
        const ProofResult r = ProveWin(board, 1, {1'000'000, 5000});
        ASSERT_NE(r.verdict, Verdict::Unknown);
        EXPECT_EQ(r.verdict == Verdict::Win, wins1) << FormatBoard(board);
        if (r.verdict == Verdict::Win) {
            EXPECT_EQ(Value(m.player2, m.player1 | CellBit(r.move), memo), -1) << r.move;
        }
        ++(wins1 ? wins : noWins);
    }
    EXPECT_GT(wins, 5);
    EXPECT_GT(noWins, 5);
}

TEST(ProofSearch, AFinishedGameHasNoWinToFind) {
    const Board won = BoardOf(BoardWith({1, 2, 3, 4}, {17, 40, 64}));
    EXPECT_EQ(ProveWin(won, 2, {1000, 5000}).verdict, Verdict::NoWin);
}

} // namespace
} // namespace qubrixel::solver
