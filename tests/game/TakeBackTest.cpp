// SPDX-License-Identifier: MIT
#include "game/GameRig.h"
#include "record/MoveRecord.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::GameRig;

// What a player sees of a game and what the rules keep of it, clocks aside.
std::vector<std::string> Snapshot(GameRig& rig) {
    // Each entry opens with its own label, so a failed comparison of two snapshots names the part
    // of the game that differs.
    std::vector<std::string> s;
    const GameState& st = rig.State();
    const Board& board = rig.game.CurrentBoard();
    s.push_back("position " + rig.Position());
    // The stored line sums are compared as well as the marks: a take-back that emptied a cell but
    // left its lines' sums would show here while the position looked right. Lines are numbered
    // from 1, so slot 0 is left out.
    std::string sums;
    for (int line = 1; line <= LineCount; ++line) {
        sums += std::to_string(board.LineSum[static_cast<std::size_t>(line)]) + ",";
    }
    s.push_back("sums " + sums);
    s.push_back("moves " + std::to_string(st.MoveCount) + " " +
                rig.window.panelNumberOfMoves.caption);
    s.push_back("panels [" + rig.window.panelMovePlayer1.caption + "] [" +
                rig.window.panelMovePlayer2.caption + "]");
    s.push_back("last " + std::to_string(st.LastMoveCell) + " won " + std::to_string(st.WonLine));
    s.push_back("to move " + std::to_string(st.CurrentPlayer) + " playing " +
                std::to_string(st.GameInProgress));
    s.push_back("information " + rig.Information() + " flash " +
                std::to_string(st.FlashInformation));
    s.push_back("input " + std::to_string(rig.window.panelSquares.enabled) +
                std::to_string(rig.window.form.keyPreview) + " start/stop " +
                std::to_string(rig.window.btnStartStop.enabled) + " " +
                rig.window.btnStartStop.caption);
    std::string squares;
    // Enabled state, bevel and colour are kept for each square, so a square that is empty on the
    // board but still drawn as occupied makes the snapshots differ.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const auto& q = rig.window.Square(cell);
        squares += std::to_string(q.enabled) + std::to_string(static_cast<int>(q.inner)) +
                   std::to_string(q.color) + ";";
    }
    s.push_back("squares " + squares);
    const MoveRecord& record = rig.game.Record();
    std::string lines;
    for (std::size_t i = 0; i < record.Game().moves.size(); ++i) {
        lines += record.MoveLine(i) + "|";
    }
    s.push_back("record " + lines + " result " + record.Game().result);
    return s;
}

// A new game of mode in which firstPlayer opens: in a fresh rig the first game opens with
// player 1, so a forfeited game comes first where player 2 is to open.
// The computer plays computerCells in the game that counts.
void StartGame(GameRig& rig, int mode, int firstPlayer, const std::vector<int>& computerCells) {
    rig.SelectMode(mode);
    if (firstPlayer == 2) {
        ASSERT_TRUE(rig.PressStartStop());
        // Forfeit opens only with the first move, so a mark has to be set before the next press
        // can end this game.
        rig.Click(64);
        ASSERT_TRUE(rig.PressStartStop());
    }
    // The list is filled after any forfeited game, so that game cannot use up its cells, and
    // before the press below, because a computer that opens makes its first move during that
    // press. A failed ASSERT leaves only this function; the caller still goes on.
    rig.computerCells.assign(computerCells.begin(), computerCells.end());
    ASSERT_TRUE(rig.PressStartStop());
}

// The same moves played from an empty board.
std::vector<std::string> Replayed(int mode, int firstPlayer, const std::vector<int>& moves) {
    GameRig rig;
    std::vector<int> computerCells;
    // Even places belong to the opener, and 3 - firstPlayer is the other player. With player 2
    // opening, {20, 1, 24} belongs to players 2, 1, 2: the computer's list becomes {20, 24}, and
    // only 1 is clicked below.
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int player = i % 2 == 0 ? firstPlayer : 3 - firstPlayer;
        if (mode == HumanVsComputer && player == 2) {
            computerCells.push_back(moves[i]);
        }
    }
    StartGame(rig, mode, firstPlayer, computerCells);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int player = i % 2 == 0 ? firstPlayer : 3 - firstPlayer;
        if (mode == HumanVsHuman || player == 1) {
            EXPECT_TRUE(rig.Click(moves[i])) << "replay cannot play " << moves[i];
        }
    }
    rig.RunFor(0); // nothing pending
    return Snapshot(rig);
}

TEST(TakeBack, LeavesTheGameAsAReplayOfTheRemainingMovesWouldSeeIt) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The generator gives the same numbers for a seed everywhere, but std::shuffle may use
        // them differently in another standard library, so a seed repeats its game only with the
        // same one.
        std::mt19937 pick(seed);
        // Any four seeds in a row cover both modes with both openers: 1 is Human vs Computer with
        // player 1 first, 2 Human vs Human with player 2, 3 Human vs Computer with player 2, 4
        // Human vs Human with player 1.
        const int mode = seed % 2 == 0 ? HumanVsHuman : HumanVsComputer;
        const int first = (seed / 2) % 2 == 0 ? 1 : 2;
        GameRig rig;
        std::vector<int> order(64);
        for (int i = 0; i < 64; ++i) {
            order[static_cast<std::size_t>(i)] = i + 1;
        }
        std::shuffle(order.begin(), order.end(), pick);
        StartGame(rig, mode, first, order);
        int takeBacks = 0;
        // Take-backs lengthen a game, so the steps are capped. A game still open after 80 of them
        // is fine and just skips the check for decided games.
        for (int step = 0; step < 80 && rig.State().GameInProgress; ++step) {
            const bool canTakeBack = rig.game.CanTakeBack();
            // About one chance in three. The number is drawn only when a take-back is possible, so
            // a change in CanTakeBack also changes the moves that follow for the same seed.
            if (canTakeBack && pick() % 3 == 0) {
                rig.game.TakeBackMoves();
                ++takeBacks;
                const auto& moves = rig.game.Record().Game().moves;
                ASSERT_EQ(Snapshot(rig), Replayed(mode, first, moves))
                    << "seed " << seed << " step " << step;
                continue;
            }
            // A human move on a random empty cell; the computer answers from its list.
            std::vector<int> empty;
            for (int cell = 1; cell <= CellCount; ++cell) {
                if (rig.game.CurrentBoard().IsEmpty(cell)) {
                    empty.push_back(cell);
                }
            }
            ASSERT_TRUE(rig.Click(empty[pick() % empty.size()]));
            if (rig.State().GameInProgress) {
                ASSERT_EQ(Snapshot(rig), Replayed(mode, first, rig.game.Record().Game().moves))
                    << "seed " << seed << " step " << step;
            }
        }
        // Without this a seed that never took anything back would pass with the main comparison
        // untested.
        EXPECT_GT(takeBacks, 0) << "seed " << seed;
        // Once decided nothing is taken back: the beep, and the game stays as it ended.
        if (!rig.State().GameInProgress) {
            const auto before = Snapshot(rig);
            EXPECT_FALSE(rig.game.CanTakeBack());
            rig.game.TakeBackMoves();
            EXPECT_EQ(rig.sound.calls.back(), "beep");
            EXPECT_EQ(Snapshot(rig), before);
        }
    }
}

TEST(TakeBack, TakesBackTheMovePairInHumanVsComputerWhoeverOpened) {
    GameRig rig;
    StartGame(rig, HumanVsComputer, 2, {20, 24, 28});
    // The computer opened with 20: before the human's first move nothing goes back.
    EXPECT_EQ(rig.game.Record().Game().moves, std::vector<int>{20});
    EXPECT_FALSE(rig.game.CanTakeBack());
    rig.sound.calls.clear();
    rig.game.TakeBackMoves();
    EXPECT_EQ(rig.sound.calls, std::vector<std::string>{"beep"});

    // One click makes two moves, the human's 1 and the computer's answer 24. The take-back removes
    // both and stops at the opening 20, so the human is to move again.
    ASSERT_TRUE(rig.Click(1));
    EXPECT_EQ(rig.game.Record().Game().moves, (std::vector<int>{20, 1, 24}));
    ASSERT_TRUE(rig.game.CanTakeBack());
    rig.game.TakeBackMoves();
    EXPECT_EQ(rig.game.Record().Game().moves, std::vector<int>{20});
    EXPECT_TRUE(rig.game.CurrentBoard().IsEmpty(1));
    EXPECT_TRUE(rig.game.CurrentBoard().IsEmpty(24));
    EXPECT_EQ(rig.Information(), " HUMAN's move");
    EXPECT_EQ(rig.window.panelMovePlayer1.caption, "??");
    EXPECT_EQ(rig.window.panelMovePlayer2.caption, "20");
    // The human's turn began again as any turn begins: its move sound plays.
    EXPECT_EQ(rig.sound.calls.back(), testing::RecordingSound::Play(SoundMove1));
    ASSERT_TRUE(rig.Click(2));
    // The take-back does not put 24 back on the computer's list, so the next answer is 28.
    EXPECT_EQ(rig.game.Record().Game().moves, (std::vector<int>{20, 2, 28}));
}

TEST(TakeBack, IsNotThereWithoutAHumanToMove) {
    GameRig rig;
    rig.sound.calls.clear();
    EXPECT_FALSE(rig.game.CanTakeBack()); // no game
    rig.game.TakeBackMoves();
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    EXPECT_FALSE(rig.game.CanTakeBack()); // no move yet
    rig.game.TakeBackMoves();
    // One beep for the call without a game and one for the call before the first move.
    EXPECT_EQ(rig.sound.Count("beep"), 2);
    ASSERT_TRUE(rig.Click(5));
    EXPECT_TRUE(rig.game.CanTakeBack());
    rig.game.TakeBackMoves();
    // Back to the board of a new game: Forfeit waits for the first move again.
    EXPECT_FALSE(rig.window.btnStartStop.enabled);
    EXPECT_EQ(rig.window.panelMovePlayer2.caption, "  ");
    EXPECT_EQ(rig.State().CurrentPlayer, 1);

    // Computer vs Computer: the demonstration never waits for a human.
    GameRig demo;
    demo.SelectMode(ComputerVsComputer);
    bool seenDuringDemo = false;
    // This is set up before the start because the whole demonstration plays inside the
    // PressStartStop call below, which returns once this action has stopped it.
    demo.When([&] { return demo.State().MoveCount >= 3; },
              [&] {
                  seenDuringDemo = demo.game.CanTakeBack();
                  demo.PressStartStop();
              });
    ASSERT_TRUE(demo.PressStartStop());
    EXPECT_FALSE(seenDuringDemo);
}

TEST(TakeBack, KeepsTheTimeBothPlayersSpent) {
    GameRig rig;
    rig.Param(HumanVsHuman, "1TIMELIMIT", "5");
    rig.Param(HumanVsHuman, "2TIMELIMIT", "5");
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    rig.RunFor(10);
    ASSERT_TRUE(rig.Click(1));
    rig.RunFor(20);
    rig.game.TakeBackMoves();
    // The limits are in minutes, so 5 is 300 seconds. Player 1 used 10 before moving and player 2
    // used 20 before the take-back; neither gets them back.
    EXPECT_EQ(rig.game.Players().TimeLeft[1], 300 - 10);
    EXPECT_EQ(rig.game.Players().TimeLeft[2], 300 - 20);
    rig.RunFor(5);
    // Player 1 is to move again, so the 5 new seconds add to the earlier 10 while player 2's clock
    // stands still.
    EXPECT_EQ(rig.window.panelTimeLeft1.caption, FormatTime(300 - 15));
    EXPECT_EQ(rig.window.panelTimeLeft2.caption, FormatTime(300 - 20));
}

} // namespace
} // namespace qubrixel
