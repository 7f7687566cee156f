// SPDX-License-Identifier: MIT
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::GameRig;

// Types characters into a human-versus-human game and compares the board, the beeps, the move
// panel and the player to move with what each sequence should give. Two clicks come first, so
// player 1 is to move with cells 2 and 33 taken. A second test shows that neither keys nor clicks
// reach the board before a game starts.
TEST(KeyboardEntry, TypedSequences) {
    struct Case {
        const char* typed;
        int played; // 0: no move
        int beeps;
        const char* panel; // player 1's move panel afterwards
    } cases[] = {
        {"12", 12, 0, "12"},
        {"64", 64, 0, "64"},
        {"65", 0, 1, "??"},
        {"7", 0, 1, "??"},
        {"8", 0, 1, "??"},
        {"9", 0, 1, "??"},
        {"00", 0, 1, "??"},
        {"09", 9, 0, "09"},
        {"01", 1, 0, "01"},
        {"1", 0, 0, "1?"},
        {"1a", 0, 1, "??"},
        {"1\b", 0, 1, "??"},
        {"a", 0, 1, "??"},
        {"7"
         "12",
         12, 1, "12"},
        {"1a12", 12, 1, "12"},
        {"33", 0, 1, "??"}, // taken by player 2 below
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.SelectMode(HumanVsHuman);
        rig.PressStartStop();
        rig.Click(2);  // player 1
        rig.Click(33); // player 2
        // Drops the sounds of the setup, so the beep count below covers the typing alone.
        rig.sound.calls.clear();
        rig.Type(c.typed);
        const std::string expected = [&] {
            // Cells count from 1 and the string from 0: the clicked cells 2 and 33 are at 1 and
            // 32, and a typed "64" lands at 63.
            std::string board(64, '.');
            board[1] = '1';
            board[32] = '2';
            if (c.played != 0) {
                board[static_cast<std::size_t>(c.played - 1)] = '1';
            }
            return board;
        }();
        EXPECT_EQ(rig.Position(), expected) << c.typed;
        // A refused key costs one beep but not the turn: "1a12" beeps at the a, then still plays
        // 12.
        EXPECT_EQ(rig.sound.Count("beep"), c.beeps) << c.typed;
        EXPECT_EQ(rig.window.panelMovePlayer1.caption, c.panel) << c.typed;
        EXPECT_EQ(rig.State().CurrentPlayer, c.played != 0 ? 2 : 1) << c.typed;
    }
}

TEST(KeyboardEntry, KeysCountOnlyDuringAHumanTurn) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.Type("12"); // no game
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
    EXPECT_EQ(rig.sound.Count("beep"), 0);

    rig.Click(1); // the board is off between games
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
}

} // namespace
} // namespace qubrixel
