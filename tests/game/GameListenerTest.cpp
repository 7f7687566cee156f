// SPDX-License-Identifier: MIT
#include "game/GameListener.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::GameRig;

// The events a window beside the main one sees, squares' changes counted apart.
struct RecordingListener : GameListener {
    // Each event becomes one line of text, so a whole game can be compared as a single list, order
    // included.
    void GameBegun() override { events.push_back("begun"); }
    void MoveMade(int player, int cell) override {
        events.push_back("move " + std::to_string(player) + " " + std::to_string(cell));
    }
    void TurnBegun(int player) override { events.push_back("turn " + std::to_string(player)); }
    void EntryRefused(const std::string& reason) override { events.push_back("refused " + reason); }
    void GameEnded(const std::string& result) override { events.push_back("ended " + result); }
    void ModeSelected(int mode) override { events.push_back("mode " + std::to_string(mode)); }
    // Square changes are only counted, since listing them would bury the order of the other
    // events.
    void SquaresChanged() override { ++squareChanges; }
    std::vector<std::string> events;
    int squareChanges = 0;
};

TEST(GameListener, FollowsAHumanVsComputerGameInTheOrderItIsShown) {
    GameRig rig;
    RecordingListener heard;
    // Added before the mode is chosen, so the list starts with "mode 1".
    rig.game.AddListener(heard);
    rig.SelectMode(HumanVsComputer);
    rig.computerCells = {20, 24};
    ASSERT_TRUE(rig.PressStartStop());
    // Cells end at 64, so 7 is refused at once, without waiting for a second digit. Neither
    // refused key is kept: "01" after them is read as cell 1.
    rig.Type("7");
    rig.Type("x");
    rig.Type("01");
    // Three virtual seconds are more than the computer's wait of about 0.5 s, so its answer is in
    // before the next keys.
    rig.RunFor(3);
    rig.Type("02");
    rig.RunFor(3);
    ASSERT_TRUE(rig.PressStartStop());
    const std::vector<std::string> expected{"mode 1",
                                            "begun",
                                            "turn 1",
                                            "refused no square begins with 7",
                                            "refused x is not a digit",
                                            "move 1 1",
                                            "turn 2",
                                            "move 2 20",
                                            "turn 1",
                                            "move 1 2",
                                            "turn 2",
                                            "move 2 24",
                                            "turn 1",
                                            "ended HUMAN forfeits game"};
    EXPECT_EQ(heard.events, expected);
    EXPECT_GT(heard.squareChanges, 64);

    // A removed listener hears nothing more.
    rig.game.RemoveListener(heard);
    const auto before = heard.events.size();
    // Choosing a mode would add a "mode" event, so an unchanged count shows that the listener is
    // really gone.
    rig.SelectMode(HumanVsHuman);
    EXPECT_EQ(heard.events.size(), before);
}

TEST(GameListener, HearsTheWinRightAfterTheWinningMove) {
    GameRig rig;
    RecordingListener heard;
    rig.SelectMode(HumanVsHuman);
    rig.game.AddListener(heard);
    ASSERT_TRUE(rig.PressStartStop());
    for (const int cell : {1, 20, 2, 24, 3, 28, 4}) {
        ASSERT_TRUE(rig.Click(cell));
    }
    // Guards the index below: with fewer than two events, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(heard.events.size(), 2u);
    // These two being neighbours shows that no "turn 2" is sent after a move that ends the game.
    EXPECT_EQ(heard.events[heard.events.size() - 2], "move 1 4");
    EXPECT_EQ(heard.events.back(), "ended PLAYER #1 wins");
}

} // namespace
} // namespace qubrixel
