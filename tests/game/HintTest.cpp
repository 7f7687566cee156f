// SPDX-License-Identifier: MIT
#include "game/Hint.h"

#include "board/BoardText.h"
#include "computer/Finders.h"
#include "game/GameRig.h"
#include "record/MoveRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::GameRig;

// The stress positions (player to move, then the board, cell 1 first): real games with many
// twos on both sides, where every tactic of level 15 has something to weigh.
const char* const kStressPositions[] = {
    "1 1..1..2....21..1...................22.....2..2..1.21...2....1..1",
    "2 2..2..1.....2..2..........1.1.....1.....1......12..2.......12.12",
    "1 12.1.......21..1........2.....2....2......2.....1.21.....2..1..1",
    "2 2..21....1..2..2.1.....1..1.1...................2..2.......12.12",
    "1 ..2........2....1....11.11......1.2..11..1.2..2...2.....2.22..21",
    "1 ..21.1..2...1..1222.21............2.....2.......1..1......2.1..1",
    "2 2....111.11121.2.................1.2............2..2........2..2",
    "2 ...........11.......1221.22...1......221.22............11.......",
};

// What level 15 could play and why: the first threat tactic that finds something decides
// alone (its gate always opens); past them the slice block may be skipped one time in ten
// and the 2_1_1 tactics three times in four, so any of their cells or the general move's
// (or, when even that finds nothing, any empty cell) can come out.
struct Possible {
    std::set<int> cells;
    std::set<std::string> reasons;
};

Possible Level15Could(const Board& board, int me) {
    struct Threat {
        Finder finder;
        std::string reason;
    };
    const Threat threats[] = {
        {Finder::WillWin, "wins now"},
        {Finder::WillBlock, "blocks a line of three"},
        {Finder::WinIn2, "a forced win in 2 moves"},
        {Finder::WinIn3, "a forced win in 3 moves"},
        {Finder::WinIn4, "a forced win in 4 moves"},
        {Finder::WinIn5, "a forced win in 5 moves"},
        {Finder::WinIn6, "a forced win in 6 moves"},
        {Finder::WinIn7, "a forced win in 7 moves"},
        {Finder::WinIn8, "a forced win in 8 moves"},
        {Finder::BlockWinIn2, "blocks a forced win in 2 moves"},
        {Finder::BlockWinIn3, "blocks a forced win in 3 moves"},
        {Finder::BlockWinIn4, "blocks a forced win in 4 moves"},
        {Finder::BlockWinIn5, "blocks a forced win in 5 moves"},
    };
    Possible possible;
    for (const Threat& t : threats) {
        const FinderResult r = RunFinder(board, me, t.finder);
        if (r.found) {
            possible.cells.insert(r.moves.begin(), r.moves.end());
            possible.reasons.insert(t.reason);
            return possible;
        }
    }
    const auto add = [&](Finder f, const std::string& reason) {
        const FinderResult r = RunFinder(board, me, f);
        if (r.found) {
            possible.cells.insert(r.moves.begin(), r.moves.end());
            possible.reasons.insert(reason);
        }
        return r.found;
    };
    if (!add(Finder::Slice111, "blocks three in a slice")) {
        add(Finder::Slice11, "blocks three in a slice");
    }
    add(Finder::Computer211, "a strong cell");
    add(Finder::Block211, "a strong cell");
    if (!add(Finder::General5, "a strong cell") && !add(Finder::General3, "a strong cell")) {
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (board.IsEmpty(cell)) {
                possible.cells.insert(cell);
            }
        }
        possible.reasons.insert("no better than a random cell");
    }
    return possible;
}

TEST(Hint, IsACellTheLevel15ChoiceCouldPickOnTheStressPositions) {
    for (const char* line : kStressPositions) {
        const std::string text(line);
        const int me = text[0] - '0';
        const auto board = ParseBoard(text.substr(2));
        ASSERT_TRUE(board.has_value()) << text;
        const Possible possible = Level15Could(*board, me);
        for (const std::uint64_t seed : {1U, 2U, 3U}) {
            Random random(seed);
            Board position = *board;
            const HintChoice hint = ChooseHint(position, me, random);
            EXPECT_TRUE(position == *board) << text << ": the search left the board changed";
            EXPECT_TRUE(possible.cells.count(hint.cell) == 1) << text << " hint " << hint.cell;
            EXPECT_TRUE(possible.reasons.count(hint.reason) == 1)
                << text << " reason " << hint.reason;
        }
    }
}

TEST(Hint, NamesEachTacticInAPlayersWordsFromTheSameStepAsItsTrace) {
    using enum TacticKind;
    const struct {
        MoveDecision decision;
        const char* trace;
        const char* words;
    } cases[] = {
        {{4, WillWin, 0}, "I will now win", "wins now"},
        {{4, WillBlock, 0}, "I will block you", "blocks a line of three"},
        {{4, WinIn, 3}, "*** I win in 3", "a forced win in 3 moves"},
        {{4, BlockWinIn, 5}, "*** Block win in 5", "blocks a forced win in 5 moves"},
        {{4, BlockInSlice, 3}, "Block 3 in Slice(1-1-1)", "blocks three in a slice"},
        {{4, BlockInSlice, 2}, "Block 3 in Slice(1-1)", "blocks three in a slice"},
        {{4, Computer211, 2}, "Computer 2_1_1 Threshold = 2", "a strong cell"},
        {{4, Block211, 2}, "Block 2_1_1 Threshold = 2", "a strong cell"},
        {{4, GeneralMove, 5}, "General move. Threshold = 5", "a strong cell"},
        {{17, RandomMove, 0}, "Random move : (17)", "no better than a random cell"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TacticTrace(c.decision), c.trace);
        EXPECT_EQ(HintReason(c.decision), c.words) << c.trace;
    }
    EXPECT_EQ(HintText("PLAYER #1", {7, "blocks a line of three"}),
              "Hint for PLAYER #1: 07, blocks a line of three");
}

// Passes of the pump until the hint is in, in real time, since the choice runs on a worker.
bool WaitForHint(GameRig& rig) {
    rig.pump.realWait = std::chrono::milliseconds(5);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (rig.game.Record().HintText().empty() && std::chrono::steady_clock::now() < until) {
        rig.pump.ProcessMessages();
    }
    return !rig.game.Record().HintText().empty();
}

TEST(Hint, ComesOffTheWindowsThreadWithoutTouchingTheGamesGeneratorOrTrace) {
    GameRig rig;
    rig.State().DebugMode = true;
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    for (const int cell : {1, 20, 2, 24}) {
        ASSERT_TRUE(rig.Click(cell));
    }
    std::size_t programDraws = 0;
    rig.random.ScriptForTesting([&programDraws] {
        ++programDraws;
        return 0.5;
    });
    const auto traced = rig.windows.trace.size();
    rig.game.GiveHint();
    ASSERT_TRUE(WaitForHint(rig));
    // Player 1 has 1 and 2 of line 1 and player 2 nothing that threatens: the level-15 move
    // is a forced win (two threes at once) or a strong cell, never at random.
    EXPECT_EQ(rig.game.Record().HintText().rfind("Hint for PLAYER #1: ", 0), 0U)
        << rig.game.Record().HintText();
    EXPECT_NE(rig.game.HintCell(), 0);
    EXPECT_TRUE(rig.game.CurrentBoard().IsEmpty(rig.game.HintCell()));
    EXPECT_EQ(programDraws, 0U);
    EXPECT_EQ(rig.windows.trace.size(), traced);
    // Never played: the board and the turn are as they were.
    EXPECT_EQ(rig.State().MoveCount, 4);
    EXPECT_EQ(rig.State().CurrentPlayer, 1);

    // The move drops it.
    ASSERT_TRUE(rig.Click(3));
    EXPECT_TRUE(rig.game.Record().HintText().empty());
    EXPECT_EQ(rig.game.HintCell(), 0);
}

TEST(Hint, IsDeliveredOnThePassAfterTheWorkerIsDoneWithoutWaitingForATimer) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    ASSERT_TRUE(rig.Click(1));
    // Passes that move virtual time on by almost nothing, so no timer falls due, and wait in
    // real time only for a wake-up.
    rig.pump.SetStep(1e-6);
    rig.pump.realWait = std::chrono::seconds(5);
    const double start = rig.clock.Elapsed();
    rig.game.GiveHint();
    for (int pass = 0; pass < 5 && rig.game.Record().HintText().empty(); ++pass) {
        rig.pump.ProcessMessages();
    }
    EXPECT_EQ(rig.game.Record().HintText().rfind("Hint for PLAYER #2: ", 0), 0U);
    EXPECT_LT(rig.clock.Elapsed() - start, 0.001);
}

TEST(Hint, IsDroppedWhenAMoveOrTheEndComesFirst) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    ASSERT_TRUE(rig.Click(1));
    int given = 0;
    struct Counter : GameListener {
        int* n;
        void HintGiven(const std::string&) override { ++*n; }
    } counter;
    counter.n = &given;
    rig.game.AddListener(counter);
    // Asked and overtaken by a move before any message is handled: the worker is stopped
    // and its cell never shown.
    rig.game.GiveHint();
    ASSERT_TRUE(rig.Click(2));
    rig.game.GiveHint();
    ASSERT_TRUE(rig.PressStartStop()); // forfeit
    rig.pump.realWait = std::chrono::milliseconds(5);
    for (int i = 0; i < 40; ++i) {
        rig.pump.ProcessMessages();
    }
    EXPECT_EQ(given, 0);
    EXPECT_TRUE(rig.game.Record().HintText().empty());
    // No game: no hint, the beep.
    rig.sound.calls.clear();
    EXPECT_FALSE(rig.game.CanGiveHint());
    rig.game.GiveHint();
    EXPECT_EQ(rig.sound.calls, std::vector<std::string>{"beep"});
    rig.game.RemoveListener(counter);
}

} // namespace
} // namespace qubrixel
