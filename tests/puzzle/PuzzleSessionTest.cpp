// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleSession.h"
#include "board/BoardText.h"
#include "board/Outcome.h"
#include "puzzle/PuzzleCheck.h"
#include "puzzle/PuzzleEntry.h"

#include <gtest/gtest.h>

namespace {

using namespace qubrixel;

// Player 1 to move: 01 threatens 04 (line 1 holds 02, 03); blocked there, 13 then makes two
// threats, 09 (line 2: 01, 05, 13) and 16 (line 34: 13, 14, 15). No move makes two at once
// now, so the shortest forced win is two threats long.
Puzzle TwoThreats() {
    const Board board =
        *ParseBoard(".11.1........11...........................2.2.......2........2.2");
    // Level 2 counts the threats; the move that completes the line comes on top, so solving takes
    // three moves.
    return {board, 1, 2};
}

// The tests below rest on this: were the fixture no valid puzzle, their failures would say nothing
// about the session.
TEST(PuzzleSession, TheFixtureIsATwoThreatPuzzle) {
    EXPECT_EQ(PuzzleFault(TwoThreats()), "");
}

TEST(PuzzleSession, ThreatsAreBlockedUntilTheLineIsCompleted) {
    PuzzleSession session(TwoThreats());
    EXPECT_NE(session.Hint(), 0);
    EXPECT_EQ(session.Play(1).reply, 4); // the forced block
    EXPECT_EQ(session.State(), PuzzleState::Playing);
    EXPECT_EQ(session.Play(13).reply, 9); // one of the double threat's cells
    EXPECT_EQ(session.State(), PuzzleState::Playing);
    EXPECT_EQ(session.Hint(), 16);
    EXPECT_TRUE(session.Play(16).accepted);
    EXPECT_EQ(session.State(), PuzzleState::Solved);
    EXPECT_EQ(session.CompletedLine(), 34);
    // Both sides' moves in the order played. The last has no reply, as the puzzle ends with it.
    EXPECT_EQ(session.Moves(), (std::vector<int>{1, 4, 13, 9, 16}));
    // The winning sequence is there to show what was missed, so a solved puzzle has none.
    EXPECT_TRUE(session.WinningSequence().empty());
    EXPECT_EQ(session.Hint(), 0);
    EXPECT_FALSE(session.Play(20).accepted); // over
}

TEST(PuzzleSession, FollowingTheHintSolvesEveryLevelInItsNumberOfMoves) {
    // One puzzle of each level, made as the set's are: the hint alone finds the way.
    const char* boards[] = {
        ".11.1...1.............................2.....2.........2.2.......",
        ".11.1........11...........................2.2.......2........2.2",
    };
    for (int level = 1; level <= 2; ++level) {
        PuzzleSession session({*ParseBoard(boards[level - 1]), 1, level});
        int moves = 0;
        // The bound of 10 ends the loop should the hints lead nowhere. A hint of 0 would be
        // refused as a cell and stop the test at the assertion.
        while (session.State() == PuzzleState::Playing && moves < 10) {
            ASSERT_TRUE(session.Play(session.Hint()).accepted);
            ++moves;
        }
        EXPECT_EQ(session.State(), PuzzleState::Solved) << "level " << level;
        EXPECT_EQ(moves, level + 1) << "level " << level; // the threats and the completion
    }
}

TEST(PuzzleSession, AQuietMoveMeetsTheDefenceThatEndsThePuzzle) {
    PuzzleSession session(TwoThreats());
    // Worked out from the starting board, apart from the session, to compare with what the session
    // shows after the failure.
    const std::vector<int> plan = [] {
        return ShortestThreatWin(TwoThreats().board, 1).sequence;
    }();
    const PuzzleReply r = session.Play(40);
    EXPECT_TRUE(r.accepted);
    EXPECT_NE(r.reply, 0);
    EXPECT_EQ(session.State(), PuzzleState::Failed);
    // The win shown starts from the puzzle's first position, not from the one after 40 and its
    // reply.
    EXPECT_EQ(session.WinningSequence(), plan);
    EXPECT_EQ(ForcingSequenceFault(TwoThreats().board, 1, plan), "");
    // Three entries for two threats: the first threat, its block, and the double threat.
    EXPECT_EQ(plan.size(), 3u);
    EXPECT_EQ(SequenceText({1, 4, 13}), "01 (answer 04), 13");
    EXPECT_EQ(session.Hint(), 0);
}

TEST(PuzzleSession, AThreatAfterWhichNoWinIsProvedFailsAfterItsBlock) {
    PuzzleSession session(TwoThreats());
    // 04 threatens 01; blocked at 01, lines 1 and 2 are dead and no forced win is left.
    EXPECT_EQ(session.Play(4).reply, 1);
    EXPECT_EQ(session.State(), PuzzleState::Failed);
    // What is shown is the win the move missed, forced from the start.
    EXPECT_EQ(ForcingSequenceFault(TwoThreats().board, 1, session.WinningSequence()), "");
}

TEST(PuzzleSession, ATakenCellIsRefusedAndChangesNothing) {
    PuzzleSession session(TwoThreats());
    // 02 holds a mark, and 0 and 65 lie just outside the cells 1 to 64.
    EXPECT_FALSE(session.Play(2).accepted);
    EXPECT_FALSE(session.Play(0).accepted);
    EXPECT_FALSE(session.Play(65).accepted);
    EXPECT_TRUE(session.Moves().empty());
    EXPECT_EQ(session.Position(), TwoThreats().board);
}

TEST(PuzzleSession, LeavingTheDefendersThreeOpenLetsItComplete) {
    // Player 2 holds 49, 50, 51: player 1 must block 52, and 01 does not.
    Board board = *ParseBoard(".11.1........11...........................2.2.......2........2.2");
    // Three marks of player 2 are taken back and three placed, so each side keeps five and player
    // 1 is still to move.
    board.TakeBack(43);
    board.TakeBack(45);
    board.TakeBack(53);
    board.Place(49, 2);
    board.Place(50, 2);
    board.Place(51, 2);
    PuzzleSession session({board, 1, 2});
    // The reply completes player 2's line instead of blocking 04: a win at hand goes before a
    // defence.
    EXPECT_EQ(session.Play(1).reply, 52);
    EXPECT_EQ(session.State(), PuzzleState::Failed);
    // The completed line is reported for the defender too, not just for a solved puzzle.
    EXPECT_EQ(session.CompletedLine(), 67);
}

} // namespace

namespace {

using namespace qubrixel;

// A first digit waits for a second, unless no square begins with it, as with 7. An x is ignored
// while nothing waits but refused after a digit, and that refusal drops the digit: "1x13" plays
// 13.
TEST(PuzzleEntry, TwoDigitsPlayAFreeCellAndTheMainBoardsMistakesAreRefused) {
    Board board;
    board.Place(12, 1);
    using R = PuzzleEntry::Result;
    struct Case {
        const char* keys;
        R last;
        int cell;
    };
    const Case cases[] = {
        {"64", R::Cell, 64},  {"09", R::Cell, 9},    {"65", R::Refused, 0}, {"00", R::Refused, 0},
        {"7", R::Refused, 0}, {"12", R::Refused, 0}, {"1x", R::Refused, 0}, {"x", R::Ignored, 0},
        {"1", R::Waiting, 0}, {"1x13", R::Cell, 13},
    };
    for (const Case& c : cases) {
        // A new entry for each case, so no waiting digit carries over; out keeps the outcome of
        // the last key alone.
        PuzzleEntry entry;
        PuzzleEntry::Outcome out;
        for (const char* k = c.keys; *k != '\0'; ++k) {
            out = entry.Key(*k, board);
        }
        EXPECT_EQ(out.result, c.last) << c.keys;
        EXPECT_EQ(out.cell, c.cell) << c.keys;
    }
    // One entry is used through to the end, which shows that each refusal leaves it ready for a
    // new first digit.
    PuzzleEntry entry;
    entry.Key('3', board);
    EXPECT_EQ(entry.Caption(), "3?");
    EXPECT_EQ(entry.Key('x', board).reason, "x is not a digit");
    EXPECT_EQ(entry.Caption(), "??");
    entry.Key('1', board);
    EXPECT_EQ(entry.Key('2', board).reason, "12 is taken");
    entry.Key('6', board);
    EXPECT_EQ(entry.Key('5', board).reason, "65 is not a square");
    EXPECT_EQ(entry.Key('8', board).reason, "no square begins with 8");
}

} // namespace
