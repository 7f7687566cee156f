// SPDX-License-Identifier: MIT
#include "solver/ThreatSearch.h"

#include "SolverPositions.h"
#include "solver/Symmetry.h"

#include <gtest/gtest.h>

#include <random>

namespace qubrixel::solver {
namespace {

// Runs the threat search on known and random positions and checks its claims independently. Named
// boards go through FindThreatWin, which takes a Board, while random masks are canonicalized and
// go to SearchThreats. In both cases Forcing replays the returned sequence move by move on the
// attacker's and defender's masks, so a win counts only if the replies really are forced. The
// sequence and the masks given to Forcing must use the same cell numbering.
Mask Marks(const Board& b, int player) {
    const BoardMasks m = MasksOf(b);
    return player == 1 ? m.player1 : m.player2;
}

// Replays a claimed forcing sequence by the rules alone: before each attacker move the
// defender threatens at most that very cell; after it the attacker threatens exactly the
// reply's cell (or, at the end, two cells or a won line).
::testing::AssertionResult Forcing(Mask a, Mask d, const std::vector<int>& sequence) {
    // Even indexes are the attacker's moves and odd ones the replies, so a valid sequence has odd
    // length and returns from inside the loop. An empty or even-length sequence falls through to
    // the failure at the end.
    for (std::size_t i = 0; i < sequence.size(); i += 2) {
        const int m = sequence[i];
        if ((a | d) & CellBit(m)) {
            return ::testing::AssertionFailure() << "cell " << m << " is taken";
        }
        const Mask defenderThreats = CompletingCells(d, a);
        // A defender threat is tolerated if m fills its cell or if the attacker can complete a
        // line now. Two defender threats can never equal the single bit of m.
        if (defenderThreats != 0 && defenderThreats != CellBit(m) && !CompletingCells(a, d)) {
            return ::testing::AssertionFailure() << "the defender wins before move " << m;
        }
        a |= CellBit(m);
        const Mask threats = CompletingCells(a, d);
        if (i + 1 == sequence.size()) {
            // One reply can fill only one cell, so two completing cells decide the game just as a
            // finished line does.
            return HasFourInLine(a) || std::popcount(threats) >= 2
                       ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << "the last move " << m << " wins nothing";
        }
        // Comparing the whole mask rejects a move that makes no threat, one that makes two before
        // the end, and one that threatens a different cell.
        if (threats != CellBit(sequence[i + 1])) {
            return ::testing::AssertionFailure() << "the reply to " << m << " is not forced";
        }
        d |= CellBit(sequence[i + 1]);
    }
    return ::testing::AssertionFailure() << "the sequence ends with a reply";
}

TEST(ThreatSearch, FindsTheKnownWinsOfEachLength) {
    struct Case {
        const std::string* board;
        int move;    // 0: any
        int threats; // -1: no win
    };
    const Case cases[] = {
        {&ImmediateWin, 4, 0},        {&DoubleThreat, 1, 1}, {&BlockMakesDoubleThreat, 1, 1},
        {&DefenderThreeFirst, 0, -1}, {&ThreeThreats, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.board);
        const Board b = BoardOf(*c.board);
        ThreatLimits limits;
        limits.shortest = true;
        limits.nodeCap = 1'000'000;
        const ThreatOutcome out = FindThreatWin(b, 1, limits);
        // Without this check, a search that merely ran out of nodes could pass for a proof that
        // there is no win.
        EXPECT_FALSE(out.capped);
        if (c.threats < 0) {
            EXPECT_FALSE(out.win);
            continue;
        }
        ASSERT_TRUE(out.win);
        EXPECT_EQ(out.win->threats, c.threats);
        if (c.move != 0) {
            EXPECT_EQ(out.win->move, c.move);
        }
        EXPECT_EQ(out.win->sequence.front(), out.win->move);
        // A win by n threats has n attacker moves with n - 1 replies between them: 3 threats give
        // 5 entries. An immediate win has 0 threats but still one move, hence the lower bound of
        // 1.
        EXPECT_EQ(static_cast<int>(out.win->sequence.size()), std::max(1, 2 * c.threats - 1));
        EXPECT_TRUE(Forcing(Marks(b, 1), Marks(b, 2), out.win->sequence));
    }
}

TEST(ThreatSearch, ShortestSearchFindsNoneBelowTheShortestAndTheCapStopsIt) {
    const Board b = BoardOf(ThreeThreats);
    ThreatLimits limits;
    limits.nodeCap = 1'000'000;
    // The test above finds a win of 3 threats on this same board, so a limit of 2 must end with no
    // win and without reaching the cap.
    limits.maxThreats = 2;
    limits.shortest = true;
    const ThreatOutcome two = FindThreatWin(b, 1, limits);
    EXPECT_FALSE(two.win);
    EXPECT_FALSE(two.capped);
    limits.maxThreats = 3;
    limits.nodeCap = 3;
    const ThreatOutcome capped = FindThreatWin(b, 1, limits);
    EXPECT_FALSE(capped.win);
    EXPECT_TRUE(capped.capped);
    // The node count may pass the cap of 3 by one.
    EXPECT_LE(capped.nodes, 4);
}

// Every win reported on random positions is a real forcing sequence, and a symmetric copy of
// the position gets the symmetric answer.
TEST(ThreatSearch, EveryReportedWinForcesAndSymmetricCopiesAgree) {
    std::mt19937_64 random(11);
    int wins = 0;
    for (int trial = 0; trial < 400; ++trial) {
        Mask a = 0;
        Mask d = 0;
        // Each side gets 3 to 10 marks, so at most 20 of the 64 cells are taken and redrawing
        // occupied cells ends quickly.
        const int marks = 3 + trial % 8;
        for (int k = 0; k < 2 * marks; ++k) {
            Mask bit = 0;
            do {
                bit = Mask{1} << (random() % 64);
            } while ((a | d) & bit);
            (k % 2 == 0 ? a : d) |= bit;
        }
        // A position with a finished line is already decided, so it is not searched.
        if (HasFourInLine(a) || HasFourInLine(d)) {
            continue;
        }
        const CanonicalForm c = Canonicalize(a, d);
        ThreatLimits limits;
        const ThreatOutcome out = SearchThreats(c.first, c.second, limits);
        const int g = trial % SymmetryCount;
        const CanonicalForm image = Canonicalize(Apply(g, a), Apply(g, d));
        const ThreatOutcome copy = SearchThreats(image.first, image.second, limits);
        // Stops the test on a mismatch, because copy.win is dereferenced below whenever out.win is
        // set.
        ASSERT_EQ(out.win.has_value(), copy.win.has_value());
        if (out.win) {
            ++wins;
            // Both searches start from canonical masks, so the cell numbers can be compared
            // directly, without mapping either sequence back.
            EXPECT_EQ(out.win->sequence, copy.win->sequence);
            EXPECT_TRUE(Forcing(c.first, c.second, out.win->sequence));
        }
    }
    // Keeps the test from passing emptily if the search stopped reporting wins.
    EXPECT_GT(wins, 20);
}

} // namespace
} // namespace qubrixel::solver
