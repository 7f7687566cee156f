// SPDX-License-Identifier: MIT
#include "record/MoveRecord.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::GameRig;

// Checks the record of moves in both directions: written by a game in play, and loaded from a
// saved game and painted on the board. The helper turns the record into its display lines so that
// a whole game compares at once. The record outlives its game and is emptied when the next one
// starts, while replay works only between games.
std::vector<std::string> Lines(const MoveRecord& record) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < record.Game().moves.size(); ++i) {
        lines.push_back(record.MoveLine(i));
    }
    return lines;
}

TEST(MoveRecord, ListsTheGameAsPlayedAndKeepsItUntilTheNextGame) {
    GameRig rig;
    rig.SelectMode(HumanVsComputer);
    // Each human move draws the next of these as its answer: 1 gets 20 and 2 gets 24, so 28 is
    // left over.
    rig.computerCells = {20, 24, 28};
    ASSERT_TRUE(rig.PressStartStop());
    rig.Type("01");
    ASSERT_TRUE(rig.Click(2));
    // The same button that started the game now ends it, with the human to move and so forfeiting.
    ASSERT_TRUE(rig.PressStartStop());
    // A reference, so the checks after the next start see the live record rather than a copy.
    const MoveRecord& record = rig.game.Record();
    EXPECT_EQ(Lines(record), (std::vector<std::string>{"1  HUMAN  01", "2  COMPUTER  20",
                                                       "3  HUMAN  02", "4  COMPUTER  24"}));
    EXPECT_EQ(record.Game().result, "HUMAN forfeits game");
    EXPECT_EQ(record.Game().mode, HumanVsComputer);
    EXPECT_EQ(record.Game().levels[2], rig.game.GameModes()[1].SkillLevel[2]);

    // A mode switch and the patterns viewer leave it; the next game clears it.
    rig.SelectMode(HumanVsHuman);
    rig.game.menuWinningPatternsClick();
    EXPECT_EQ(record.Game().moves.size(), 4U);
    ASSERT_TRUE(rig.PressStartStop());
    EXPECT_TRUE(record.Game().moves.empty());
    EXPECT_TRUE(record.Game().result.empty());
    EXPECT_EQ(record.Game().mode, HumanVsHuman);
    EXPECT_EQ(record.Game().names[1], "PLAYER #1");
}

TEST(MoveRecord, AStopDemoAfterADecidedGameKeepsThatGamesResult) {
    GameRig rig;
    rig.Param(ComputerVsComputer, "DELAYMOVES", "0");
    rig.Param(ComputerVsComputer, "DELAYGAMES", "4");
    rig.SelectMode(ComputerVsComputer);
    // Every choice the first empty cell: the opening player wins with 13 at move 13.
    // Stopped in the pause after the first game (not the win's pause: the button is off).
    rig.When(
        [&] {
            return rig.State().DemoInProgress && !rig.State().GameInProgress &&
                   rig.window.btnStartStop.enabled;
        },
        [&] { rig.PressStartStop(); });
    ASSERT_TRUE(rig.PressStartStop());
    EXPECT_EQ(rig.Information(), " Demo stopped");
    const SavedGame& game = rig.game.Record().Game();
    EXPECT_EQ(game.moves.size(), 13U);
    EXPECT_EQ(game.result, game.names[1] + " wins");
    const SavedGameRead again = ReadSavedGame(FormatSavedGame(game));
    ASSERT_TRUE(again.game.has_value()) << again.error.reason;
    EXPECT_EQ(*again.game, game);
}

TEST(MoveRecord, ReplaysAnOpenedGameOnTheBoardOnlyBetweenGames) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    SavedGame game;
    game.mode = HumanVsHuman;
    game.names = {"", "A", "B"};
    game.firstPlayer = 2;
    game.moves = {1, 17, 2, 18};
    rig.game.ShowOpenedGame(game);
    ASSERT_TRUE(rig.game.ShowRecordedPosition(3));
    EXPECT_EQ(rig.Position().substr(0, 18), "22..............1.");
    EXPECT_TRUE(rig.game.CurrentBoard().SumsConsistent());
    EXPECT_FALSE(rig.window.panelSquares.enabled);
    EXPECT_FALSE(rig.State().GameInProgress);
    ASSERT_TRUE(rig.game.ShowRecordedPosition(99)); // held to the last move
    EXPECT_EQ(rig.Position().substr(0, 18), "22..............11");
    ASSERT_TRUE(rig.game.ShowRecordedPosition(0));
    EXPECT_EQ(rig.Position(), std::string(64, '.'));

    // New Game ends the replay with the board reset; during the game nothing is painted.
    ASSERT_TRUE(rig.game.ShowRecordedPosition(4));
    ASSERT_TRUE(rig.PressStartStop());
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
    EXPECT_FALSE(rig.game.ShowRecordedPosition(2));
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
}

} // namespace
} // namespace qubrixel
