// SPDX-License-Identifier: MIT
#include "board/Outcome.h"
#include "board/BoardText.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

// Checks how won and open lines are judged on positions set up by hand. WithMarks places all of
// player 1's cells, then player 2's, without regard to turns, so the two sides may have unequal
// numbers of marks.
Board WithMarks(std::initializer_list<int> ones, std::initializer_list<int> twos) {
    Board b;
    for (const int cell : ones) {
        b.Place(cell, 1);
    }
    for (const int cell : twos) {
        b.Place(cell, 2);
    }
    return b;
}

TEST(Outcome, AWinIsFourOfOnePlayerAndNamesTheLowestLine) {
    // Lines 1 (cells 1..4) and 2 (1, 5, 9, 13) both full of player 1's marks.
    const Board both = WithMarks({1, 2, 3, 4, 5, 9, 13}, {});
    EXPECT_EQ(LineWonBy(both, 1), 1);
    EXPECT_EQ(LineWonBy(both, 2), 0);
    EXPECT_EQ(LineWonBy(WithMarks({}, {61, 62, 63, 64}), 2), 76);
    // Four occupied cells are not enough: the line is full but belongs to neither player.
    EXPECT_EQ(LineWonBy(WithMarks({1, 2, 3}, {4}), 1), 0);
    EXPECT_EQ(LineWonBy(WithMarks({1, 2, 3}, {4}), 2), 0);
    EXPECT_EQ(LineWonBy(Board{}, 1), 0);
}

TEST(Outcome, ALineIsOpenUntilItHoldsMarksOfBoth) {
    EXPECT_TRUE(LineOpen(Board{}, 1));
    EXPECT_TRUE(LineOpen(WithMarks({1, 2, 3}, {}), 1));
    EXPECT_TRUE(LineOpen(WithMarks({}, {1, 2, 3}), 1));
    EXPECT_FALSE(LineOpen(WithMarks({1}, {2}), 1));
    EXPECT_FALSE(LineOpen(WithMarks({1, 2, 3}, {4}), 1));
    EXPECT_FALSE(NoLineOpen(Board{}));
}

TEST(Outcome, NoLineOpenOnceEveryLineHoldsBoth) {
    // A full board on which every line holds marks of both players.
    const auto full =
        ParseBoard("1222211111121222111212122221211221112122112122211212222111122212");
    // An assertion, since the lines below dereference the result.
    ASSERT_TRUE(full);
    EXPECT_EQ(LineWonBy(*full, 1), 0);
    EXPECT_EQ(LineWonBy(*full, 2), 0);
    EXPECT_TRUE(NoLineOpen(*full));
}

} // namespace
} // namespace qubrixel
