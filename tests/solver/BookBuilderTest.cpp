// SPDX-License-Identifier: MIT
#include "solver/BookBuilder.h"

#include "SolverPositions.h"
#include "solver/PerfectMove.h"
#include "solver/Symmetry.h"

#include <gtest/gtest.h>

#include <random>

namespace qubrixel::solver {
namespace {

// Player 1 on a corner and the centre cell beside it, player 2 on two cells of little use:
// a win for player 1 that needs a few dozen book moves.
const std::string SmallStart = BoardWith({1, 22}, {2, 17});

BookBuild BuildSmall() {
    const BoardMasks m = MasksOf(BoardOf(SmallStart));
    return BuildBook(m.player1, m.player2, 5000);
}

// Built once for the tests that only read it.
const BookBuild& SmallBuild() {
    static const BookBuild build = BuildSmall();
    return build;
}

TEST(BookBuilder, BuildsABookWithoutHolesTheSameOnEveryRun) {
    const BookBuild& build = SmallBuild();
    ASSERT_TRUE(build.book) << build.error;
    EXPECT_GT(build.book->Entries().size(), 0u);
    EXPECT_GT(build.stats.strategyPositions, 1000);
    const BoardMasks m = MasksOf(BoardOf(SmallStart));
    const BookCheck check = CheckBook(*build.book, m.player1, m.player2);
    EXPECT_TRUE(check.ok) << check.hole;
    EXPECT_EQ(check.positions, build.stats.strategyPositions);
    EXPECT_EQ(BuildSmall().book->Serialize(), build.book->Serialize());

    // Without a book entry the rule finds no move there: the checker names that hole.
    auto entries = build.book->Entries();
    entries.erase(entries.begin());
    const BookCheck holed = CheckBook(PerfectBook(5000, entries), m.player1, m.player2);
    EXPECT_FALSE(holed.ok);
    EXPECT_NE(holed.hole.find("no move"), std::string::npos) << holed.hole;
    EXPECT_EQ(holed.hole.find_first_not_of(".12"), 64u) << holed.hole;
}

TEST(BookBuilder, RefusesAPositionThatIsNoWin) {
    const BoardMasks m = MasksOf(BoardOf(NoForcedWin));
    const BookBuild build = BuildBook(m.player1, m.player2, 5000);
    EXPECT_FALSE(build.book);
    EXPECT_NE(build.error.find("no forced win"), std::string::npos) << build.error;
}

// The rule answers a symmetric copy with the symmetric cell, and a book move from its
// source; any position off the opener's turn or after the game gets nothing.
TEST(PerfectMove, AnswersSymmetricCopiesAlikeAndOnlyTheOpenerToMove) {
    const BookBuild& build = SmallBuild();
    ASSERT_TRUE(build.book);
    const Board start = BoardOf(SmallStart);
    const auto choice = PerfectMove(*build.book, start, 1);
    ASSERT_TRUE(choice);
    const BoardMasks m = MasksOf(start);
    for (int g = 0; g < SymmetryCount; g += 5) {
        Board copy;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (start.CellOwner[cell] != OwnerEmpty) {
                copy.Place(ApplyToCell(g, cell), start.CellOwner[cell] == OwnerPlayer1 ? 1 : 2);
            }
        }
        const auto c = PerfectMove(*build.book, copy, 1);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->source, choice->source);
        // Symmetric cells: the same canonical form after the move.
        const CanonicalForm x = Canonicalize(m.player1 | CellBit(choice->cell), m.player2);
        const BoardMasks cm = MasksOf(copy);
        const CanonicalForm y = Canonicalize(cm.player1 | CellBit(c->cell), cm.player2);
        EXPECT_EQ(x, y);
    }
    // Player 2 as opener: the same position with the colours swapped.
    Board swapped;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (start.CellOwner[cell] != OwnerEmpty) {
            swapped.Place(cell, start.CellOwner[cell] == OwnerPlayer1 ? 2 : 1);
        }
    }
    const auto asTwo = PerfectMove(*build.book, swapped, 2);
    ASSERT_TRUE(asTwo);
    EXPECT_EQ(asTwo->cell, choice->cell);

    Board notMyTurn = start;
    notMyTurn.Place(choice->cell, 1);
    EXPECT_FALSE(PerfectMove(*build.book, notMyTurn, 1));
    EXPECT_FALSE(PerfectMove(*build.book, start, 2));
    EXPECT_EQ(PerfectMove(*build.book, BoardOf(ImmediateWin), 1)->source, PerfectSource::WinInOne);
    const auto forced = PerfectMove(*build.book, BoardOf(BoardWith({6, 7, 40}, {17, 33, 49})), 1);
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->cell, 1);
    EXPECT_EQ(forced->source, PerfectSource::ForcedBlock);
    EXPECT_FALSE(PerfectMove(*build.book, BoardOf(BoardWith({1, 2, 3, 4}, {17, 33, 49, 60})), 1));
}

} // namespace
} // namespace qubrixel::solver
