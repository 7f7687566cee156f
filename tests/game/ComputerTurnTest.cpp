// SPDX-License-Identifier: MIT
#include "game/ComputerTurn.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::GameRig;

// Checks the computer's move from choice to trace: how a trace line is put together, which level
// each player's choice is asked for, and that the real chooser works through the pump. The middle
// test puts in a chooser that records its calls and takes the first empty cell; the last one uses
// RealMoveChooser.
TEST(ComputerTurn, TraceLinesNameTheLevelAndTheMoveAndStopAt255Characters) {
    EXPECT_EQ(TraceLine(12, 9, "I will block you"), "SK12/ 9: I will block you");
    EXPECT_EQ(TraceLine(1, 64, ""), "SK1/ 64: ");
    const std::string longText(300, 'x');
    const std::string line = TraceLine(15, 10, longText);
    // The prefix "SK15/ 10: " takes 10 characters, so 245 of the 300 x's remain.
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.substr(0, 10), "SK15/ 10: ");
}

TEST(ComputerTurn, EachPlayerChoosesAtItsOwnLevelAndItsLinesKeepTheirOrder) {
    GameRig rig;
    std::vector<std::pair<int, int>> asked; // player, level
    rig.game.SetMoveChooser({[&](const Board& board, int player, int level, const auto& trace,
                                 const std::atomic<bool>&) {
                                 asked.emplace_back(player, level);
                                 trace("first");
                                 trace("second");
                                 // The loop has no upper end and relies on an empty cell being
                                 // left; the stop at three moves sees to that.
                                 for (int cell = 1;; ++cell) {
                                     if (board.IsEmpty(cell)) {
                                         return cell;
                                     }
                                 }
                             },
                             false});
    rig.Param(ComputerVsComputer, "DELAYMOVES", "0");
    rig.SelectMode(ComputerVsComputer);
    // Indexed by player number, so the leading 0 belongs to neither: player 1 gets level 3 and
    // player 2 level 14.
    rig.game.ContextForTests().modes[ComputerVsComputer].SkillLevel = {0, 3, 14};
    // Must be set up before the start, because PressStartStop returns only once the demonstration
    // has ended.
    rig.When([&] { return rig.State().MoveCount == 3; }, [&] { rig.PressStartStop(); });
    rig.PressStartStop();
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0], std::make_pair(1, 3));
    EXPECT_EQ(asked[1], std::make_pair(2, 14));
    EXPECT_EQ(asked[2], std::make_pair(1, 3));
    ASSERT_GE(rig.windows.trace.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rig.windows.trace.begin(), rig.windows.trace.begin() + 4),
              (std::vector<std::string>{"SK3/ 1: first", "SK3/ 1: second", "SK14/ 2: first",
                                        "SK14/ 2: second"}));
}

TEST(ComputerTurn, TheRealChoiceRunsOnAWorkerThatWakesThePump) {
    GameRig rig;
    rig.game.SetMoveChooser(RealMoveChooser(rig.random));
    rig.SelectMode(HumanVsComputer);
    rig.window.ScrollBarSkillLevel.SetPosition(15);
    rig.PressStartStop();
    // Passes wait for the worker as the real pump does, so virtual time does not run away.
    rig.pump.realWait = std::chrono::milliseconds(5);
    rig.Click(1);
    ASSERT_EQ(rig.State().CurrentPlayer, 1);
    // Which cell the real chooser takes is left open; 0 means that player 2 has no mark.
    const int first = [&] {
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (rig.game.CurrentBoard().CellOwner[static_cast<std::size_t>(cell)] == OwnerPlayer2) {
                return cell;
            }
        }
        return 0;
    }();
    ASSERT_NE(first, 0);
    EXPECT_GE(rig.pump.wakeUps.load(), 1);
    ASSERT_FALSE(rig.windows.trace.empty());
    // The nine characters hold level 15, as set on the scroll bar, and move number 2; the rest is
    // the chooser's own text.
    EXPECT_EQ(rig.windows.trace.front().substr(0, 9), "SK15/ 2: ");
    EXPECT_EQ(rig.State().MoveCount, 2);
    EXPECT_TRUE(rig.game.CurrentBoard().SumsConsistent());
}

} // namespace
} // namespace qubrixel
