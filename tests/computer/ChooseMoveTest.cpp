// SPDX-License-Identifier: MIT
#include "computer/ChooseMove.h"
#include "ComputerTestSupport.h"
#include "computer/Finders.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qubrixel {
namespace {

using testing::At;
using testing::ScriptedReals;
using testing::TraceLog;
using testing::With;

struct Choice {
    int cell = 0;
    std::vector<std::string> trace;
    std::size_t draws = 0;
};

// Reals 0 pass every gate and pick the first entry; a random move then walks the cells
// from 1 on, one cell per draw, so it always ends on the first empty cell.
Choice Choose(const Board& board, int player, int level, std::vector<double> reals = {}) {
    Random random;
    ScriptedReals script{std::move(reals)};
    std::size_t walk = 0;
    random.ScriptForTesting([&] {
        ++script.draws;
        if (script.draws <= script.reals.size()) {
            return script.reals[script.draws - 1];
        }
        return script.draws < 40 ? 0.0 : static_cast<double>(walk++ % 64) / 64.0;
    });
    TraceLog log;
    const Board before = board;
    Choice c;
    c.cell = ChooseComputerMove(board, player, level, random, log.Fn());
    EXPECT_EQ(board, before) << "the choice changed the caller's board";
    c.trace = log.lines;
    c.draws = script.draws;
    return c;
}

// Which tactic decides for player 2 at each level, given as the first level from which a
// text holds; each position is one that a single kind of tactic decides first.
struct LevelCase {
    const char* board;
    std::vector<std::pair<int, std::string>> from;
};

const std::vector<LevelCase> kLevelCases = {
    // Own three and the opponent's three: level 2 only blocks, from 3 the win goes first.
    {".122...1.11.....2112.122.1.1....2..11.22.12.21..1.2..1.2.2..2..1",
     {{1, "Random"}, {2, "I will block you"}, {3, "I will now win"}}},
    {"2112....12....1.......2.2..1...2....112....1...1.2...2.1...2..1.",
     {{1, "Random"}, {6, "*** Block win in 4"}, {8, "*** I win in 2"}}},
    {"...2...1.1......2........1............2......1..1....1...2..2...",
     {{1, "Random"}, {9, "*** I win in 3"}}},
    {".1.21.......2111...2.1......2.12..2......1.212111211...2..2.2221",
     {{1, "Random"}, {4, "*** Block win in 2"}, {10, "*** I win in 4"}}},
    {"2.........1........1.2......1....1........1..2...112......2....2",
     {{1, "Random"}, {7, "*** Block win in 5"}, {11, "*** I win in 5"}}},
    {"..........1........1.2......1....1...........2...112......2....2",
     {{1, "Random"}, {12, "Computer 2_1_1 Threshold = 2"}, {13, "*** I win in 6"}}},
    {"..2...........2...2.1.....2..........1..........1.1.....1.1.2...",
     {{1, "Random"}, {6, "*** Block win in 4"}, {14, "*** I win in 7"}}},
    {"...2...1.1......2............................1..1....1...2..2...",
     {{1, "Random"}, {12, "Computer 2_1_1 Threshold = 2"}, {15, "*** I win in 8"}}},
    {"..2...........2...2.1.1...2.........21....2..1..1.1.....1.1.2...",
     {{1, "Random"}, {5, "*** Block win in 3"}}},
    {".1..2............1.................1......2..2....1.............",
     {{1, "Random"}, {7, "*** Block win in 5"}}},
    {"1.....1...................2.................2........2.......11.",
     {{1, "Random"}, {6, "Block 3 in Slice(1-1-1)"}}},
    {".1...............1.................1......2..2..................",
     {{1, "Random"}, {6, "Block 3 in Slice(1-1)"}}},
    {".2...1....1.....2............................................1..",
     {{1, "Random"}, {12, "Block 2_1_1 Threshold = 2"}}},
    {"................................................1...............",
     {{1, "Random"}, {12, "General move. Threshold = 5"}}},
    {"2.11112....212221.22221122112111....2.1.1.22.12.112222.11..121.1",
     {{1, "Random"}, {12, "General move. Threshold = 3"}}},
};

TEST(SkillLevels, EachLevelRunsItsTacticsInOrder) {
    for (const LevelCase& c : kLevelCases) {
        const Board board = At(c.board);
        for (int level = -1; level <= 16; ++level) {
            std::string expected = "Random";
            for (const auto& [from, text] : c.from) {
                if (level >= from && level <= 15) {
                    expected = text;
                }
            }
            const Choice choice = Choose(board, 2, level);
            ASSERT_FALSE(choice.trace.empty());
            EXPECT_EQ(choice.trace[0].substr(0, expected.size()), expected)
                << c.board << " at level " << level;
            EXPECT_TRUE(board.IsEmpty(choice.cell));
        }
    }
}

TEST(SkillLevels, EveryTacticReachedDrawsOneGateReal) {
    // On an empty board nothing decides before the general move (levels 12 up) or the
    // random move, which draws once for cell 1. So the draws are the tactics reached, plus
    // one for the pick or the random cell.
    const int expected[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18};
    for (int level = 1; level <= 15; ++level) {
        EXPECT_EQ(Choose(Board{}, 1, level).draws, static_cast<std::size_t>(expected[level - 1]))
            << "level " << level;
    }
    EXPECT_EQ(Choose(Board{}, 1, 0).draws, 1u);
    EXPECT_EQ(Choose(Board{}, 1, 16).draws, 1u);
}

TEST(Gates, GoOnOnlyWhenThePercentageExceedsTheRealTimesHundred) {
    const Board slice = At("1.....1...................2.................2........2.......11.");
    const Board own211 = At("...2...1.1......................................1....1...2..2...");
    struct Case {
        const Board& board;
        int level;
        std::vector<double> reals;
        std::string first;
    };
    // Level 6 reaches the slice block after five gates; level 12 the own 2_1_1 after 11.
    const std::vector<Case> cases = {
        {slice, 6, {0, 0, 0, 0, 0, 0.8999}, "Block 3 in Slice(1-1-1)"},
        {slice, 6, {0, 0, 0, 0, 0, 0.9, 1.0 / 64}, "Random move : (2)"},
        {slice, 6, {0, 0, 0, 0, 0, 0.99, 1.0 / 64}, "Random move : (2)"},
        {own211, 12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.2499}, "Computer 2_1_1 Threshold = 2"},
        {own211, 12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25, 0.25}, "General move. Threshold = 5"},
        // A gate of 100 passes whatever the real.
        {own211, 3, {0.999999, 0.999999, 0.0}, "Random move : (1)"},
    };
    for (const Case& c : cases) {
        const Choice choice = Choose(c.board, 2, c.level, c.reals);
        ASSERT_FALSE(choice.trace.empty());
        EXPECT_EQ(choice.trace[0], c.first) << "level " << c.level << ", real " << c.reals.back();
    }
}

TEST(PickPossibleMove, DrawsAnEntryAndTracesTheListWithThePick) {
    // Two threes of player 1: lines 1 (blocked at 4) and 47 (17, 18, 19: at 20).
    const Board board = With({1, 2, 3, 17, 18, 19}, {33, 34, 60});
    const Choice first = Choose(board, 2, 2, {0.0, 0.4999});
    EXPECT_EQ(first.cell, 4);
    EXPECT_EQ(first.trace,
              (std::vector<std::string>{"I will block you", "POSSIBLE MOVES:  4  20  (4)"}));
    const Choice second = Choose(board, 2, 2, {0.0, 0.5});
    EXPECT_EQ(second.cell, 20);
    EXPECT_EQ(second.trace[1], "POSSIBLE MOVES:  4  20  (20)");
    EXPECT_EQ(second.draws, 2u);
}

TEST(PickPossibleMove, CutsTheTextAt255Characters) {
    // 68 lines hold three marks of player 1: the list runs far past 255 characters and the
    // pick at its end is cut off with it.
    const Board board = At("11.1.1111.11111.111.1.11.11111.1.11111.1111.1.111.11111.11.1.111");
    const FinderResult wins = RunFinder(board, 1, Finder::WillWin);
    ASSERT_EQ(wins.moves.size(), 68u);
    std::string listed = "POSSIBLE MOVES:";
    for (const int cell : wins.moves) {
        listed += "  " + std::to_string(cell);
    }
    const Choice c = Choose(board, 1, 3);
    ASSERT_EQ(c.trace.size(), 2u);
    EXPECT_EQ(c.trace[1].size(), 255u);
    EXPECT_EQ(c.trace[1], listed.substr(0, 255));
    EXPECT_EQ(c.cell, wins.moves[0]);
}

TEST(RandomMove, DrawsCellsUntilAnEmptyOneAndTracesOnlyItsLine) {
    const Board board = With({1, 3}, {2});
    const Choice c = Choose(board, 2, 1, {0.0, 1.0 / 64, 2.0 / 64, 3.0 / 64});
    EXPECT_EQ(c.cell, 4);
    EXPECT_EQ(c.trace, (std::vector<std::string>{"Random move : (4)"}));
    EXPECT_EQ(c.draws, 4u);
}

} // namespace
} // namespace qubrixel

namespace qubrixel {
namespace {

// Own win in 8 only: level 15 passes nine gates and picks, ten draws in all.
constexpr const char* kWinIn8 = "...2...1.1......2............................1..1....1...2..2...";

TEST(ChooseComputerMove, GivesTheSameChoiceOnAWorkerThread) {
    const Board board = At(kWinIn8);
    const auto run = [&board](std::vector<std::string>& lines) {
        Random random(42);
        TraceLog log;
        const int cell = ChooseComputerMove(board, 2, 15, random, log.Fn());
        lines = log.lines;
        return cell;
    };
    std::vector<std::string> here;
    const int cell = run(here);
    std::vector<std::string> there;
    int workerCell = 0;
    std::thread worker([&] { workerCell = run(there); });
    worker.join();
    EXPECT_EQ(workerCell, cell);
    EXPECT_EQ(there, here);
    ASSERT_FALSE(here.empty());
    EXPECT_EQ(here[0], "*** I win in 8");
}

TEST(DecideComputerMove, ReturnsTheCellAndTheStepItsTraceWasMadeFrom) {
    std::set<TacticKind> deciders;
    for (const LevelCase& c : kLevelCases) {
        for (int run = 0; run < 4 * MaxSkillLevel; ++run) {
            const int level = run % MaxSkillLevel + 1;
            Board board = At(c.board);
            Random random(static_cast<std::uint64_t>(run));
            TraceLog log;
            const MoveDecision d = DecideComputerMoveOn(board, 2, level, random, log.Fn());
            ASSERT_FALSE(log.lines.empty());
            EXPECT_EQ(TacticTrace(d), log.lines.front()) << c.board << " level " << level;
            // The pick closes the candidates line; the random move names its cell itself.
            EXPECT_TRUE(log.lines.back().ends_with("(" + std::to_string(d.cell) + ")"))
                << log.lines.back() << " cell " << d.cell;
            EXPECT_TRUE(At(c.board).IsEmpty(d.cell));
            deciders.insert(d.tactic);
        }
    }
    EXPECT_GE(deciders.size(), 9U) << "the cases reach every kind of step";
}

TEST(ChooseComputerMove, SearchingInPlaceGivesTheSameChoiceAndLeavesTheBoardAsItWas) {
    const Board original = At(kWinIn8);
    Random onCopy(7);
    Random inPlace(7);
    TraceLog copyLog;
    TraceLog placeLog;
    Board board = original;
    const int cell = ChooseComputerMove(original, 2, 15, onCopy, copyLog.Fn());
    EXPECT_EQ(ChooseComputerMoveOn(board, 2, 15, inPlace, placeLog.Fn()), cell);
    EXPECT_EQ(placeLog.lines, copyLog.lines);
    EXPECT_EQ(board, original);
    EXPECT_TRUE(board.SumsConsistent());
}

TEST(ChooseComputerMove, StopsWhenCancelledFromAnotherThread) {
    const Board board = At(kWinIn8);
    std::atomic<bool> cancel{false};
    std::atomic<bool> asked{false};
    Random random;
    std::size_t draws = 0;
    // The fifth draw is the gate of the depth-4 search: from there the worker waits until
    // the main thread has called the choice off.
    random.ScriptForTesting([&] {
        if (++draws == 5) {
            asked = true;
            while (!cancel) {
                std::this_thread::yield();
            }
        }
        return 0.0;
    });
    TraceLog log;
    int cell = 0;
    std::thread worker([&] { cell = ChooseComputerMove(board, 2, 15, random, log.Fn(), &cancel); });
    while (!asked) {
        std::this_thread::yield();
    }
    cancel = true;
    worker.join();
    EXPECT_EQ(draws, 5u) << "tactics went on after the cancel";
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(board.IsEmpty(cell));
}

TEST(ChooseComputerMove, AlreadyCancelledDrawsNothing) {
    std::atomic<bool> cancel{true};
    Random random;
    ScriptedReals script;
    script.Install(random);
    const int cell = ChooseComputerMove(Board{}, 1, 15, random, {}, &cancel);
    EXPECT_EQ(script.draws, 0u);
    EXPECT_TRUE(Board{}.IsEmpty(cell));
}

} // namespace
} // namespace qubrixel
