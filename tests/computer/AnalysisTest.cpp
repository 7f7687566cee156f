// SPDX-License-Identifier: MIT
#include "computer/Analysis.h"
#include "ComputerTestSupport.h"
#include "computer/Finders.h"

#include <gtest/gtest.h>

#include <vector>

namespace qubrixel {
namespace {

using testing::At;
using testing::With;

std::vector<int> List(const Analysis& a) {
    return {a.Moves().begin(), a.Moves().end()};
}

// The same position with the players' marks swapped, for finders run for player 2.
Board Swapped(const Board& board) {
    Board swapped;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board.CellOwner[cell] == OwnerPlayer1) {
            swapped.Place(cell, 2);
        } else if (board.CellOwner[cell] == OwnerPlayer2) {
            swapped.Place(cell, 1);
        }
    }
    return swapped;
}

TEST(BoardQueries, CountFirstEmptyAndEmptyPairFollowTableOrder) {
    Board board = With({1, 2, 6}, {3});
    Analysis a(board);
    // Cell 1's lines: 1 (1,2,3,4) is dead at 12, 3 (1,6,11,16) holds 2, the other five 1.
    EXPECT_EQ(a.CountLinesWithSum(1, 1), 5);
    EXPECT_EQ(a.CountLinesWithSum(1, 2), 1);
    EXPECT_EQ(a.CountLinesWithSum(1, 12), 1);
    EXPECT_EQ(a.CountLinesWithSum(4, 12), 1);
    EXPECT_EQ(a.EmptyCellsOfLine(3), std::make_pair(11, 16));
    Board three = With({1, 6, 16});
    EXPECT_EQ(Analysis(three).FirstEmptyCell(3), 11);
    // Slice 1 is plane 0: one mark of player 1 on 1, 2, 6 and one of player 2 on 3.
    EXPECT_EQ(a.SliceTotal(1), 13);
    EXPECT_EQ(a.SliceTotal(2), 0);
}

struct FinderCase {
    const char* what;
    Board board; // for player 1; also run swapped for player 2
    Finder finder;
    FinderResult expected;
};

class FinderCases : public ::testing::TestWithParam<FinderCase> {};

TEST_P(FinderCases, BothPlayersGetTheSameList) {
    const FinderCase& c = GetParam();
    EXPECT_EQ(RunFinder(c.board, 1, c.finder), c.expected) << c.what;
    EXPECT_EQ(RunFinder(Swapped(c.board), 2, c.finder), c.expected) << c.what << ", swapped";
}

INSTANTIATE_TEST_SUITE_P(
    Finders, FinderCases,
    ::testing::Values(
        FinderCase{"one three", With({1, 2, 3}), Finder::WillWin, {true, {4}}},
        FinderCase{
            "two threes in line order", With({1, 2, 3, 6, 11}), Finder::WillWin, {true, {4, 16}}},
        FinderCase{"a cell completing two lines is listed twice",
                   With({2, 3, 4, 17, 33, 49}),
                   Finder::WillWin,
                   {true, {1, 1}}},
        FinderCase{"a dead three is no three", With({1, 2, 3}, {4}), Finder::WillWin, {false, {}}},
        FinderCase{
            "the opponent's three is blocked", With({}, {1, 2, 3}), Finder::WillBlock, {true, {4}}},
        FinderCase{"one two is no fork", With({2, 3}), Finder::WinIn2, {false, {}}},
        FinderCase{
            "two twos meeting in an empty cell", With({2, 3, 17, 33}), Finder::WinIn2, {true, {1}}},
        FinderCase{"twos meeting in an occupied cell",
                   With({2, 3, 17, 33}, {1}),
                   Finder::WinIn2,
                   {false, {}}},
        // Line 1 holds 2, 3; cell 1 lies on one single-mark line of player 1 (7) and two
        // of player 2 (3, 4): only both together reach 2. Cell 4 lies on none.
        FinderCase{"2_1_1 counts single marks of both players",
                   With({2, 3, 22}, {6, 17}),
                   Finder::Computer211,
                   {true, {1}}},
        FinderCase{"2_1_1 for the opponent's two",
                   With({22}, {2, 3, 6, 17}),
                   Finder::Block211,
                   {true, {1}}},
        FinderCase{"2_1_1 below the threshold", With({2, 3}), Finder::Computer211, {false, {}}},
        FinderCase{"general cells on an empty board",
                   Board{},
                   Finder::General5,
                   {true, {1, 4, 13, 16, 22, 23, 26, 27, 38, 39, 42, 43, 49, 52, 61, 64}}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(FindForkCells, WithoutRecordLeavesTheListAlone) {
    Board board = With({2, 3, 17, 33});
    Analysis a(board);
    a.AddPossibleMove(7);
    a.AddPossibleMove(7);
    EXPECT_TRUE(a.FindForkCells(1, false));
    EXPECT_EQ(List(a), (std::vector<int>{7, 7}));
    EXPECT_TRUE(a.FindForkCells(1, true));
    EXPECT_EQ(List(a), (std::vector<int>{1}));
}

TEST(SearchForcedWin, FindsEveryFirstMoveOncePerLineAndOrder) {
    // Player 1: 1, 2, 3 make a three, so it is left out; 1, 9 (line 2), 1, 6 (line 3) and
    // 2, 6 (line 8) are twos. Playing 11 (reply 16) makes twos on lines 11 and 27 that meet
    // in 10 with line 8; playing 10 (reply 14) meets 11 likewise.
    const Board board = At("111..1..1.......22.............................................2");
    EXPECT_EQ(RunFinder(board, 1, Finder::WinIn3), (FinderResult{true, {11, 10}}));
    EXPECT_EQ(RunFinder(board, 1, Finder::WinIn4), (FinderResult{true, {5, 13, 11, 16, 10, 14}}));
}

TEST(SearchForcedWin, SkipsAReplyThatWouldMakeTheOpponentsThree) {
    const Board board = At("111..1..1.......22.............................................2");
    // Player 2 on 48 and 64 (line 46: 16, 32, 48, 64): the forced reply 16 to 11 would give
    // player 2 three, so 11 no longer forces; 10 (reply 14) still does.
    Board blocked = board;
    blocked.Place(48, 2);
    EXPECT_EQ(RunFinder(blocked, 1, Finder::WinIn3), (FinderResult{true, {10}}));
}

TEST(SearchForcedWin, LeavesTheBoardAsItFoundIt) {
    const Board before = At(".1.21.......2111...2.1......2.12..2......1.212111211...2..2.2221");
    for (int player : {1, 2}) {
        for (int depth = 2; depth <= 6; ++depth) {
            Board board = before;
            Analysis a(board);
            a.SearchForcedWin(depth, player, true);
            EXPECT_EQ(board, before) << "player " << player << " depth " << depth;
        }
    }
}

TEST(PossibleMoves, HoldsMoreThanSixtyFourEntriesInOrder) {
    // 58 lines hold exactly two marks of player 1; at threshold 0 each adds both its empty
    // cells, 116 entries.
    const Board board = With({1,  4,  5,  7,  10, 14, 16, 17, 18, 23, 24, 25, 28, 30, 31,
                              34, 36, 37, 38, 41, 43, 47, 48, 51, 54, 56, 58, 59, 60});
    Board copy = board;
    Analysis a(copy);
    std::vector<int> expected;
    for (int line = 1; line <= LineCount; ++line) {
        if (board.LineSum[line] == 2) {
            const auto [first, second] = a.EmptyCellsOfLine(line);
            expected.push_back(first);
            expected.push_back(second);
        }
    }
    ASSERT_EQ(expected.size(), 116u);
    EXPECT_TRUE(a.FindTwoOneOneCells(1, 0));
    EXPECT_EQ(List(a), expected);
}

TEST(SliceBlock, PassesByCountOfSingleOpponentLinesOncePerSlice) {
    // Player 1 on 2, 6, 11 (plane 0), 2, 18, 35 (row 0 of every plane) and 2, 6, 18
    // (column 1): three slices hold three marks of player 1. Cell 3 lies on three lines
    // with one mark of player 1 and in two of those slices; 22 in the column slice.
    const Board board = With({2, 6, 11, 18, 35});
    EXPECT_EQ(RunFinder(board, 2, Finder::Slice111), (FinderResult{true, {3, 3, 22}}));
    EXPECT_EQ(RunFinder(board, 2, Finder::Slice11), (FinderResult{true, {7, 19}}));
    // Player 2 is the one to block when player 1 moves: the target follows "me".
    EXPECT_EQ(RunFinder(board, 1, Finder::Slice111), (FinderResult{false, {}}));
    EXPECT_EQ(RunFinder(board, 1, Finder::Slice11), (FinderResult{false, {}}));
}

} // namespace
} // namespace qubrixel
