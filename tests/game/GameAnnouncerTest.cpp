// SPDX-License-Identifier: MIT
// What a screen reader is told of a game: each step once, as one line, in the game's words.
#include "game/GameAnnouncer.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::GameRig;

struct AnnouncedGame : ::testing::Test {
    AnnouncedGame() { rig.game.AddListener(announcer); }
    ~AnnouncedGame() override { rig.game.RemoveListener(announcer); }

    GameRig rig;
    std::vector<std::string> said;
    GameAnnouncer announcer{rig.game, rig.window.c,
                            [this](const std::string& line) { said.push_back(line); }};
};

TEST_F(AnnouncedGame, HumanVsComputerSaysEveryMoveWithTheNextTurnARefusalAndTheForfeit) {
    rig.SelectMode(HumanVsComputer);
    rig.computerCells = {20};
    ASSERT_TRUE(rig.PressStartStop());
    rig.Type("65"); // a first digit that is accepted, then a cell that is not
    rig.Type("7");  // a first digit that is not
    rig.Type("01");
    rig.RunFor(3);
    ASSERT_TRUE(rig.PressStartStop());
    const std::vector<std::string> expected{
        "Human vs Computer, Press NEW GAME to begin",
        "HUMAN's move",
        "Refused",
        "Refused",
        "HUMAN 01, COMPUTER's move",
        "COMPUTER 20, HUMAN's move",
        "HUMAN forfeits game",
    };
    EXPECT_EQ(said, expected);
}

TEST_F(AnnouncedGame, TheWinningMoveIsSaidWithTheResultAndTheDemonstrationItsStop) {
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    for (const int cell : {1, 20, 2, 24, 3, 28, 4}) {
        ASSERT_TRUE(rig.Click(cell));
    }
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "PLAYER #2 28, PLAYER #1's move");
    EXPECT_EQ(said.back(), "PLAYER #1 04, PLAYER #1 wins");

    // The demonstration: the first move comes without a wait, the stop is said once.
    rig.Param(ComputerVsComputer, "DELAYMOVES", "1");
    rig.SelectMode(ComputerVsComputer);
    said.clear();
    rig.computerCells = {5, 9};
    rig.When([&] { return rig.State().MoveCount == 1; }, [&] { rig.PressStartStop(); });
    ASSERT_TRUE(rig.PressStartStop());
    const std::vector<std::string> demo{"COMP #1's move", "COMP #1 05, COMP #2's move",
                                        "Demo stopped"};
    EXPECT_EQ(said, demo);
}

TEST_F(AnnouncedGame, WhereAmITellsWhoseMoveBothClocksTheMovesAndTheLastMove) {
    rig.SelectMode(HumanVsHuman);
    EXPECT_EQ(announcer.Summary(), "Press NEW GAME to begin, time left PLAYER #1 5:00, "
                                   "PLAYER #2 5:00, #MOVES 0");
    ASSERT_TRUE(rig.PressStartStop());
    ASSERT_TRUE(rig.Click(22));
    rig.RunFor(2.2);
    EXPECT_EQ(announcer.Summary(), "PLAYER #2's move, time left PLAYER #1 5:00, PLAYER #2 4:58, "
                                   "#MOVES 1, last move PLAYER #1 22");
}

} // namespace
} // namespace qubrixel
