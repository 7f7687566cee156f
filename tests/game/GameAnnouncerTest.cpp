// SPDX-License-Identifier: MIT
// What a screen reader is told of a game: each step once, as one line, in the game's words.
#include "game/GameAnnouncer.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::GameRig;

// Collects the lines that GameAnnouncer speaks while a game is played through the rig, and
// compares them with the expected wording and order. The announcer listens to the game and hands
// each line to a callback that appends it to a list. Some tests compare the whole list, so an
// extra or repeated line fails them as much as a lost one. The summary, by contrast, is asked for
// directly and read from its return value.
struct AnnouncedGame : ::testing::Test {
    AnnouncedGame() { rig.game.AddListener(announcer); }
    // The destructor body runs before the members are destroyed, so the announcer leaves the game
    // while both still exist.
    ~AnnouncedGame() override { rig.game.RemoveListener(announcer); }

    GameRig rig;
    std::vector<std::string> said;
    // Declared last because it uses the game and writes to the list: it is built after them and
    // destroyed before them.
    GameAnnouncer announcer{rig.game, [this](const std::string& line) { said.push_back(line); }};
};

TEST_F(AnnouncedGame, HumanVsComputerSaysEveryMoveWithTheNextTurnARefusalAndTheForfeit) {
    rig.SelectMode(HumanVsComputer);
    rig.computerCells = {20};
    ASSERT_TRUE(rig.PressStartStop());
    // 6 is accepted because squares 60 to 64 begin with it, and the number is refused only at the
    // second digit. The accepted digit is not announced, so these two keys give one line.
    rig.Type("65"); // a first digit that is accepted, then a cell that is not
    rig.Type("7");  // a first digit that is not
    rig.Type("01");
    // Gives the computer time to answer with 20; the next input needs that square taken and the
    // turn back with the human.
    rig.RunFor(3);
    rig.Type("20"); // taken
    rig.Type("00");
    rig.Type("+");
    // A line break is not repeated in the refusal, unlike the plus sign before it.
    rig.Type("\n");
    ASSERT_TRUE(rig.PressStartStop());
    const std::vector<std::string> expected{
        "Human vs Computer, Press NEW GAME to begin",
        "New game, HUMAN's move",
        "Refused: 65 is not a square",
        "Refused: no square begins with 7",
        "HUMAN 01, COMPUTER's move",
        "COMPUTER 20, HUMAN's move",
        "Refused: 20 is taken",
        "Refused: 00 is not a square",
        "Refused: + is not a digit",
        "Refused: not a digit",
        "HUMAN forfeits game",
    };
    EXPECT_EQ(said, expected);
}

TEST_F(AnnouncedGame, WhenTheComputerOpensTheNewGameAndItsMovesAreSaidInOrder) {
    rig.SelectMode(HumanVsComputer);
    // 17 is the opening move and 20 the answer to the human's 01.
    rig.computerCells = {17, 20};
    rig.game.ContextForTests().modes[HumanVsComputer].Wins[2] = 1; // the computer opens
    ASSERT_TRUE(rig.PressStartStop());
    rig.Type("01");
    rig.RunFor(3);
    const std::vector<std::string> expected{
        "Human vs Computer, Press NEW GAME to begin",
        "New game, COMPUTER's move",
        "COMPUTER 17, HUMAN's move",
        "HUMAN 01, COMPUTER's move",
        "COMPUTER 20, HUMAN's move",
    };
    EXPECT_EQ(said, expected);
}

TEST_F(AnnouncedGame, EachPlayersLastMinuteAndLastTenSecondsAreSaidOnceInTheirTurn) {
    // The limits are in minutes: player 1 starts with 120 seconds and player 2 with 60.
    rig.Param(HumanVsHuman, "1TIMELIMIT", "2");
    rig.Param(HumanVsHuman, "2TIMELIMIT", "1");
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    rig.RunFor(58); // 1:02 left
    ASSERT_TRUE(rig.Click(1));
    // Player 2 has 60 seconds at the start of the turn, so the last minute is announced although
    // no limit is crossed from above.
    rig.RunFor(45); // player 2 began in the last minute: 0:15 left
    ASSERT_TRUE(rig.Click(2));
    // Player 1 goes from 62 to 50 seconds and so passes the one minute mark.
    rig.RunFor(12); // player 1 into the last minute
    ASSERT_TRUE(rig.Click(3));
    // Player 2 goes from 15 to 7 seconds; the last minute was announced in an earlier turn and is
    // not said again.
    rig.RunFor(8); // player 2 into the last ten seconds
    ASSERT_TRUE(rig.Click(4));
    // Player 1 has 50 seconds left: the ten second line comes after 40 of them and the loss after
    // 50, so 60 covers both.
    rig.RunFor(60); // player 1's ten seconds, then the loss on time
    const std::vector<std::string> expected{
        "Human vs Human, Press NEW GAME to begin",
        "New game, PLAYER #1's move",
        "PLAYER #1 01, PLAYER #2's move",
        "PLAYER #2, last minute",
        "PLAYER #2 02, PLAYER #1's move",
        "PLAYER #1, last minute",
        "PLAYER #1 03, PLAYER #2's move",
        "PLAYER #2, last ten seconds",
        "PLAYER #2 04, PLAYER #1's move",
        "PLAYER #1, last ten seconds",
        "PLAYER #1 loses on time",
    };
    EXPECT_EQ(said, expected);
}

TEST_F(AnnouncedGame, TheWinningMoveIsSaidWithTheResultAndTheDemonstrationItsStop) {
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    // Player 1 gets 1, 2, 3 and 4, and the seventh click completes the line. The result then
    // stands where the next player's turn would be named.
    for (const int cell : {1, 20, 2, 24, 3, 28, 4}) {
        ASSERT_TRUE(rig.Click(cell));
    }
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "PLAYER #2 28, PLAYER #1's move");
    EXPECT_EQ(said.back(), "PLAYER #1 04, PLAYER #1 wins");

    // The demonstration: the first move comes without a wait, the stop is said once.
    rig.Param(ComputerVsComputer, "DELAYMOVES", "1");
    rig.SelectMode(ComputerVsComputer);
    // Drops the line spoken on choosing the mode, so that the list starts with the new game.
    said.clear();
    rig.computerCells = {5, 9};
    rig.When([&] { return rig.State().MoveCount == 1; }, [&] { rig.PressStartStop(); });
    ASSERT_TRUE(rig.PressStartStop());
    const std::vector<std::string> demo{"New game, COMP #1's move", "COMP #1 05, COMP #2's move",
                                        "Demo stopped"};
    EXPECT_EQ(said, demo);
}

TEST_F(AnnouncedGame, TheDemonstrationSaysANewGameBetweenItsGames) {
    rig.Param(ComputerVsComputer, "DELAYMOVES", "0");
    rig.Param(ComputerVsComputer, "DELAYGAMES", "1");
    rig.SelectMode(ComputerVsComputer);
    said.clear();
    // Player 1 completes 1, 2, 3, 4; player 2 opens the next game on 64.
    rig.computerCells = {1, 17, 2, 18, 3, 19, 4, 64};
    // The move count alone would also match the first game after its opening on 1; cell 64 makes
    // it the second game.
    rig.When([&] { return rig.State().MoveCount == 1 && rig.State().LastMoveCell == 64; },
             [&] { rig.PressStartStop(); });
    ASSERT_TRUE(rig.PressStartStop());
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(said[0], "New game, COMP #1's move");
    // Finds the winning line by its text, then requires the new game to be the very next line; the
    // checks against end() come before the iterator is read.
    const auto won = std::find(said.begin(), said.end(), "COMP #1 04, COMP #1 wins");
    ASSERT_NE(won, said.end());
    ASSERT_NE(won + 1, said.end());
    EXPECT_EQ(*(won + 1), "New game, COMP #2's move");
    EXPECT_EQ(said.back(), "Demo stopped");
}

TEST_F(AnnouncedGame, WhereAmITellsWhoseMoveBothClocksTheMovesAndTheLastMove) {
    rig.SelectMode(HumanVsHuman);
    // Before the first move the summary has no last move part, and both clocks show the full five
    // minutes.
    EXPECT_EQ(announcer.Summary(), "Press NEW GAME to begin, time left PLAYER #1 5:00, "
                                   "PLAYER #2 5:00, #MOVES 0");
    ASSERT_TRUE(rig.PressStartStop());
    ASSERT_TRUE(rig.Click(22));
    // Only player 2's clock runs here: 300 less 2.2 is 297.8 seconds, which is shown as 4:58 and
    // not cut down to 4:57.
    rig.RunFor(2.2);
    EXPECT_EQ(announcer.Summary(), "PLAYER #2's move, time left PLAYER #1 5:00, PLAYER #2 4:58, "
                                   "#MOVES 1, last move PLAYER #1 22");
}

} // namespace
} // namespace qubrixel
