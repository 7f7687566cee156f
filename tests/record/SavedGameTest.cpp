// SPDX-License-Identifier: MIT
#include "record/SavedGame.h"

#include "board/Board.h"
#include "board/Outcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// These lines end in a plain LF while the header uses CR LF, so texts built from both also show
// that the two may be mixed.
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

// The header lines may come in another order than the writer's, a level may have a leading zero
// (07 is 7), and a name may be empty. With First=2, move 0 is player 2's and move 1 player 1's.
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
        // The expected text needs to be only the start of the reason, so a case may leave out the
        // details that follow it.
        EXPECT_EQ(read.error.reason.rfind(c.reason, 0), 0U)
            << "expected " << c.reason << ", got " << read.error.reason;
    }
}

// A game drawn at its 43rd move, 21 cells left, player 1 opening; the test below checks that
// no line is won and the draw comes at the last move.
std::vector<int> DrawnMoves() {
    // The players alternate from index 0, so player 1 gets 22 of these cells, the last one (31)
    // included, and player 2 gets 21. Changing the order can give a cell to the other player or
    // close the last line earlier.
    return {49, 16, 43, 4,  1,  61, 23, 22, 13, 39, 38, 26, 58, 59, 27, 42, 64, 50, 18, 33, 36, 53,
            56, 52, 41, 19, 28, 24, 8,  30, 46, 44, 63, 9,  21, 47, 11, 3,  2,  6,  35, 25, 31};
}

TEST(SavedGame, TheResultMustFitTheFinalPosition) {
    const std::string wonByA = Moves({1, 17, 2, 18, 3, 33, 4}); // A completes line 1
    // B completes 17 to 20 with the eighth move; A plays 64 instead of 4, which would have won
    // first.
    const std::string wonByB = Moves({1, 17, 2, 18, 3, 19, 64, 20});
    const std::string open = Moves({1, 17});
    // "Demo stopped" is accepted only for this mode, and only while nobody has won.
    const std::string cvc = "Qubrixel saved game 1\r\nMode=Computer vs Computer\r\n"
                            "Name1=A\r\nLevel1=1\r\nName2=B\r\nLevel2=1\r\nFirst=1\r\n";
    // With equal names "X wins" does not tell which player is meant, but it must still be accepted
    // for B's win.
    const std::string same = "Qubrixel saved game 1\nMode=Human vs Human\n"
                             "Name1=X\nLevel1=1\nName2=X\nLevel2=1\nFirst=1\n";
    struct Case {
        std::string text;
        int line; // 0 with an empty reason: accepted
        std::string reason;
    };
    const Case cases[] = {
        {kHeader + wonByA + "Result=A wins\n", 0, ""},
        {kHeader + wonByB + "Result=B wins\n", 0, ""},
        {same + wonByB + "Result=X wins\n", 0, ""},
        {kHeader + open + "Result=A forfeits game\n", 0, ""},
        {kHeader + open + "Result=B forfeits game\n", 0, ""},
        {kHeader + open + "Result=B loses on time\n", 0, ""},
        {kHeader + "Result=A loses on time\n", 0, ""},
        {cvc + open + "Result=Demo stopped\n", 0, ""},
        {kHeader + open, 0, ""},
        {kHeader + wonByA + "Result=B wins\n", 15, "the result \"B wins\" for a game won by \"A\""},
        {kHeader + wonByA + "Result=A forfeits game\n", 15, "the result \"A forfeits game\""},
        {kHeader + wonByA + "Result=Game Is A Draw\n", 15, "the result \"Game Is A Draw\""},
        {kHeader + wonByA, 0, "no result for a game won by \"A\""},
        {kHeader + wonByA + "Result=\n", 15, "no result for a game won by \"A\""},
        {kHeader + open + "Result=A wins\n", 10,
         "the result \"A wins\" for an undecided Human vs Human game"},
        {kHeader + open + "Result=Game Is A Draw\n", 10, "the result \"Game Is A Draw\""},
        {kHeader + open + "Result=Demo stopped\n", 10, "the result \"Demo stopped\""},
        {kHeader + open + "Result=C forfeits game\n", 10, "the result \"C forfeits game\""},
        {kHeader + open + "Result=anything\n", 10, "the result \"anything\""},
        {cvc + wonByA + "Result=Demo stopped\n", 15, "the result \"Demo stopped\" for a game won"},
    };
    for (const Case& c : cases) {
        const SavedGameRead read = ReadSavedGame(c.text);
        if (c.reason.empty()) {
            EXPECT_TRUE(read.game.has_value()) << c.text << read.error.reason;
            continue;
        }
        EXPECT_FALSE(read.game.has_value()) << c.reason;
        EXPECT_EQ(read.error.line, c.line) << c.reason;
        EXPECT_EQ(read.error.reason.rfind(c.reason, 0), 0U)
            << "expected " << c.reason << ", got " << read.error.reason;
    }
}

TEST(SavedGame, ADrawNeedsEveryLineBlockedAndItsResult) {
    const std::vector<int> all = DrawnMoves();
    // The first position in which no line is open is the draw; the game ends there.
    Board board;
    std::size_t drawnAt = 0;
    // Stops at the first position with no open line, so the assertion after the loop fails if the
    // draw comes before the last move.
    for (std::size_t i = 0; i < all.size() && drawnAt == 0; ++i) {
        board.Place(all[i], i % 2 == 0 ? 1 : 2);
        // A won line at any step would make this a won game, and the reader would then expect
        // another result.
        ASSERT_EQ(LineWonBy(board, 1) + LineWonBy(board, 2), 0);
        // Counts moves, not indexes: a draw at index 42 gives 43, and 0 means still open.
        drawnAt = NoLineOpen(board) ? i + 1 : 0;
    }
    ASSERT_EQ(drawnAt, all.size());
    std::string moves;
    for (std::size_t i = 0; i < drawnAt; ++i) {
        moves += "Move=" + std::to_string(all[i]) + "\r\n";
    }
    const int resultLine = 8 + static_cast<int>(drawnAt);
    EXPECT_TRUE(ReadSavedGame(kHeader + moves + "Result=Game Is A Draw\r\n").game.has_value());
    const SavedGameRead none = ReadSavedGame(kHeader + moves);
    EXPECT_EQ(none.error.reason, "no result for a drawn game");
    const SavedGameRead wrong = ReadSavedGame(kHeader + moves + "Result=A wins\r\n");
    EXPECT_EQ(wrong.error.line, resultLine);
    EXPECT_EQ(wrong.error.reason, "the result \"A wins\" for a drawn game");
    const SavedGameRead after = ReadSavedGame(kHeader + moves + "Move=5\r\n");
    EXPECT_EQ(after.error.line, resultLine);
    EXPECT_EQ(after.error.reason, "a move after the game was decided");
    // One move before the draw the game is open: a draw there is refused.
    const std::string open = moves.substr(0, moves.rfind("Move="));
    EXPECT_EQ(ReadSavedGame(kHeader + open + "Result=Game Is A Draw\r\n")
                  .error.reason.rfind("the result \"Game Is A Draw\" for an undecided", 0),
              0U);
}

TEST(SavedGame, ReadsLoneCrAndAByteOrderMarkAndRefusesUnwritableNames) {
    std::string cr = kHeader + Moves({5, 9}) + "Result=A forfeits game";
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    // After the replacement each CR LF has become two CRs, which would read as an extra blank line
    // and shift the count. Only repeated CRs are merged; doubled letters in the text stay.
    cr.erase(std::unique(cr.begin(), cr.end(), [](char a, char b) { return a == '\r' && b == a; }),
             cr.end());
    const SavedGameRead lone = ReadSavedGame(cr);
    ASSERT_TRUE(lone.game.has_value()) << lone.error.line << ": " << lone.error.reason;
    EXPECT_EQ(lone.game->moves, (std::vector<int>{5, 9}));
    EXPECT_EQ(lone.game->names[2], "B");
    EXPECT_EQ(ReadSavedGame(cr + "\rMove=3").error.line, 11); // a lone CR counts lines too

    const SavedGameRead bom = ReadSavedGame("\xEF\xBB\xBF" + kHeader + Moves({5}));
    ASSERT_TRUE(bom.game.has_value()) << bom.error.reason;
    EXPECT_EQ(bom.game->moves, std::vector<int>{5});
    // Only at the start: a mark elsewhere is text.
    EXPECT_EQ(ReadSavedGame("\xEF\xBB\xBF\xEF\xBB\xBF" + kHeader).error.line, 1);

    const std::string upToName2 = kHeader.substr(0, kHeader.find("Name2"));
    const std::string afterName2 = kHeader.substr(kHeader.find("Level2"));
    struct Case {
        std::string name;
        std::string reason; // empty: accepted as it is
    };
    // The length 3 keeps the NUL and the C in the string; without it the name would end at "B".
    // The accepted name has characters of two, three and four bytes.
    const Case cases[] = {
        {std::string("B\0C", 3), "a name holding a NUL character"},
        {"B\xC3", "a name that is not valid UTF-8"},            // cut short
        {"B\x80", "a name that is not valid UTF-8"},            // a stray continuation
        {"\xC0\xAF", "a name that is not valid UTF-8"},         // overlong
        {"\xED\xA0\x80", "a name that is not valid UTF-8"},     // a surrogate
        {"\xF4\x90\x80\x80", "a name that is not valid UTF-8"}, // past U+10FFFF
        {"J\xC3\xBCrgen \xE2\x82\xAC \xF0\x9F\x8E\xB2", ""},
    };
    for (const Case& c : cases) {
        const SavedGameRead read =
            ReadSavedGame(upToName2 + "Name2=" + c.name + "\r\n" + afterName2);
        if (c.reason.empty()) {
            ASSERT_TRUE(read.game.has_value()) << read.error.reason;
            EXPECT_EQ(read.game->names[2], c.name);
            // The check for names that can be saved has to agree with the reader, or a game could
            // be opened and then not saved again.
            EXPECT_TRUE(SavableName(read.game->names[2]));
        } else {
            EXPECT_FALSE(read.game.has_value()) << c.reason;
            EXPECT_EQ(read.error.line, 5) << c.reason;
            EXPECT_EQ(read.error.reason, c.reason);
        }
    }
}

TEST(SavedGame, ReadsUpTo64KiB) {
    std::string exact = kHeader + "Result=A forfeits game\r\n";
    // The padding is blank lines, which are skipped even after the result, so only the size can
    // decide. The file at exactly the limit is accepted, and one more line feed makes it too big.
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
