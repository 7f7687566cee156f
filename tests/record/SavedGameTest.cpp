// SPDX-License-Identifier: MIT
#include "record/SavedGame.h"

#include <gtest/gtest.h>

#include <string>

namespace qubrixel {
namespace {

SavedGame SampleGame() {
    SavedGame game;
    game.mode = 1;
    game.names = {"", "HUMAN = me", "COMPUTER"};
    game.levels = {0, 1, 15};
    game.firstPlayer = 2;
    game.moves = {22, 1, 43, 64, 2};
    game.result = "HUMAN = me forfeits game";
    return game;
}

const std::string kHeader = "Qubrixel saved game 1\r\n"
                            "Mode=Human vs Human\r\n"
                            "Name1=A\r\nLevel1=1\r\nName2=B\r\nLevel2=1\r\nFirst=1\r\n";

std::string Moves(std::initializer_list<int> cells) {
    std::string text;
    for (const int cell : cells) {
        text += "Move=" + std::to_string(cell) + "\n";
    }
    return text;
}

TEST(SavedGame, RoundTripsEveryField) {
    for (SavedGame game : {SampleGame(), SavedGame{}}) {
        game.names[1] = game.names[1].empty() ? "PLAYER #1" : game.names[1];
        const std::string text = FormatSavedGame(game);
        EXPECT_EQ(text.rfind("Qubrixel saved game 1\r\n", 0), 0U);
        const SavedGameRead read = ReadSavedGame(text);
        ASSERT_TRUE(read.game.has_value()) << read.error.line << ": " << read.error.reason;
        EXPECT_EQ(*read.game, game);
    }
}

TEST(SavedGame, ReadsWhatAPersonWouldWriteByHand) {
    // Plain LF ends, blank lines, no result (a game saved unfinished), a last line unended.
    const SavedGameRead read = ReadSavedGame(
        "Qubrixel saved game 1\nFirst=2\nName2=B\n\nMode=Computer vs Computer\nLevel2=11\n"
        "Name1=\nLevel1=07\nMove=64\nMove=1");
    ASSERT_TRUE(read.game.has_value()) << read.error.reason;
    EXPECT_EQ(read.game->mode, 2);
    EXPECT_EQ(read.game->levels[1], 7);
    EXPECT_EQ(read.game->moves, (std::vector<int>{64, 1}));
    EXPECT_EQ(read.game->PlayerOf(0), 2);
    EXPECT_EQ(read.game->PlayerOf(1), 1);
    EXPECT_TRUE(read.game->result.empty());
}

TEST(SavedGame, RefusesNamingTheLineAndTheReason) {
    // Player 1 owns 1, 2, 3 and completes line 1 with 4 at move 7 (line 14 of the file).
    const std::string won = Moves({1, 17, 2, 18, 3, 33, 4});
    std::string sixtyFive;
    for (int i = 0; i < 65; ++i) {
        sixtyFive += "Move=1\n";
    }
    struct Case {
        std::string text;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"Qubrixel saved game 2\n" + kHeader.substr(23), 1, "an unknown format line"},
        {"QUBRIXEL\n", 1, "an unknown format line \"QUBRIXEL\""},
        {"", 0, "the file is empty"},
        {kHeader + Moves({0}), 8, "cell 0 is outside 1 to 64"},
        {kHeader + Moves({65}), 8, "cell 65 is outside 1 to 64"},
        {kHeader + "Move=-3\n", 8, "\"-3\" is not a cell number"},
        {kHeader + "Move= 5\n", 8, "\" 5\" is not a cell number"},
        {kHeader + Moves({5, 9, 5}), 10, "cell 5 is taken twice"},
        {kHeader + won + Moves({5}), 15, "a move after the game was decided"},
        {kHeader + won + "Result=A wins\r\nMove=5\r\n", 16, "a line after the result"},
        {kHeader + sixtyFive, 72, "more than 64 moves"},
        {kHeader + "Level1=2\n", 8, "\"Level1\" given twice"},
        {kHeader + Moves({5}) + "Name1=C\n", 9, "\"Name1\" after the moves"},
        {kHeader + "Colour=red\n", 8, "an unknown line \"Colour\""},
        {kHeader + "just text\n", 8, "an unknown line \"just text\""},
        {kHeader.substr(0, kHeader.find("First")) + "Move=5\n", 7,
         "a move before the \"First\" line"},
        {kHeader.substr(0, kHeader.find("First")), 0, "no \"First\" line"},
        {"Qubrixel saved game 1\nMode=Human vs Dog\n", 2, "an unknown game mode"},
        {kHeader.substr(0, kHeader.find("Level1")) + "Level1=16\n", 4,
         "a skill level \"16\" outside 1 to 15"},
        {kHeader.substr(0, kHeader.find("First")) + "First=3\n", 7, "a first player \"3\""},
        {kHeader + "Result=" + std::string(256, 'x') + "\n", 8, "a text over 255 characters"},
    };
    for (const Case& c : cases) {
        const SavedGameRead read = ReadSavedGame(c.text);
        EXPECT_FALSE(read.game.has_value()) << c.reason;
        EXPECT_EQ(read.error.line, c.line) << c.reason;
        EXPECT_EQ(read.error.reason.rfind(c.reason, 0), 0U)
            << "expected " << c.reason << ", got " << read.error.reason;
    }
}

TEST(SavedGame, ReadsUpTo64KiB) {
    std::string exact = kHeader + "Result=A forfeits game\r\n";
    exact.resize(MaxSavedGameBytes, '\n');
    EXPECT_TRUE(ReadSavedGame(exact).game.has_value()) << ReadSavedGame(exact).error.reason;
    exact += "\n";
    const SavedGameRead over = ReadSavedGame(exact);
    EXPECT_FALSE(over.game.has_value());
    EXPECT_EQ(over.error.line, 0);
    EXPECT_EQ(over.error.reason, "the file is over 64 KiB");
}

} // namespace
} // namespace qubrixel
