// SPDX-License-Identifier: MIT
#include "solver/ProofSearch.h"

#include "SolverPositions.h"

#include <gtest/gtest.h>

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

TEST(ProofSearch, AFinishedGameHasNoWinToFind) {
    const Board won = BoardOf(BoardWith({1, 2, 3, 4}, {17, 40, 64}));
    EXPECT_EQ(ProveWin(won, 2, {1000, 5000}).verdict, Verdict::NoWin);
}

} // namespace
} // namespace qubrixel::solver
