// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleFile.h"
#include "board/BoardText.h"
#include "puzzle/PuzzleCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qubrixel;

// Player 1 to move holds 2 and 3 (line 1) and 5 and 9 (line 2): 01 makes threats at 04 and
// 13 at once. Player 2's marks touch neither line.
constexpr const char* DoubleThreat =
    ".11.1...1.............................2.....2.........2.2.......";

std::string File(const std::string& lines) {
    return std::string(PuzzleFormatLine) + "\n" + lines;
}

// The same puzzle twice must come back twice: the reader drops no duplicates.
TEST(PuzzleFile, ReadsWhatItWritesWithEitherLineEnd) {
    const Puzzle p{*ParseBoard(DoubleThreat), 1, 1};
    const std::string text = FormatPuzzleFile({p, p}, "two of the same");
    const PuzzleFileRead read = ReadPuzzleFile(text);
    ASSERT_TRUE(read.puzzles);
    EXPECT_EQ(*read.puzzles, (std::vector<Puzzle>{p, p}));
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_EQ(ReadPuzzleFile(crlf).puzzles, read.puzzles);
}

TEST(PuzzleFile, RefusesDamagedLinesNamingTheLine) {
    const std::string board = DoubleThreat;
    const std::string won = "1111....................2222" + std::string(36, '.');
    struct Case {
        std::string text;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"Qubrixel puzzles 2\n" + board + " 1 1\n", 1, "no puzzle file"},
        {"", 0, "empty"},
        {File("# nothing\n\n"), 0, "holds no puzzle"},
        {File(board + " 1\n"), 2, "three fields"},
        {File(board + " 1 1 1\n"), 2, "three fields"},
        {File(board + "  1 1\n"), 2, "side to move"},
        {File(board.substr(1) + " 1 1\n"), 2, "64 characters"},
        {File(board + " 3 1\n"), 2, "side to move"},
        {File(board + " 1 0\n"), 2, "level"},
        {File(board + " 1 17\n"), 2, "level"},
        {File(board + " 1 01\n"), 2, "level"},
        {File(board + " 1 x\n"), 2, "level"},
        // Player 1 one mark ahead and to move again.
        {File("# fine\n" + board + " 2 1\n" + board.substr(0, 63) + "1 1 1\n"), 4,
         "no game reaches"},
        {File(won + " 1 1\n"), 2, "no game reaches"},
        {File(board + " 1 1\n") + std::string(MaxPuzzleFileBytes, '#'), 0, "larger than"},
    };
    for (const Case& c : cases) {
        const PuzzleFileRead read = ReadPuzzleFile(c.text);
        // Shortened because the oversized case would print more than MaxPuzzleFileBytes
        // characters.
        EXPECT_FALSE(read.puzzles) << c.text.substr(0, 80);
        EXPECT_EQ(read.error.line, c.line) << c.text.substr(0, 80);
        EXPECT_NE(read.error.reason.find(c.reason), std::string::npos) << read.error.reason;
    }
}

TEST(PuzzleCheck, NamesAPuzzleWhoseLevelOrSideIsWrong) {
    const Board board = *ParseBoard(DoubleThreat);
    EXPECT_EQ(PuzzleFault({board, 1, 1}), "");
    EXPECT_NE(PuzzleFault({board, 1, 2}).find("takes 1 threats, not 2"), std::string::npos);
    // The other side has no forced win here.
    EXPECT_NE(PuzzleFault({board, 2, 1}), "");
    // A win in one is no puzzle.
    Board three = board;
    three.Place(1, 1);
    three.Place(64, 2);
    EXPECT_NE(PuzzleFault({three, 1, 1}).find("at once"), std::string::npos);
}

// A sequence alternates the attacker's moves with the forced replies and ends at the move making
// two threats. Here 01 does that at once, so {1} is complete without the move that fills the line.
TEST(PuzzleCheck, TheReplayRefusesASequenceThatIsNotForced) {
    const Board board = *ParseBoard(DoubleThreat);
    EXPECT_EQ(ForcingSequenceFault(board, 1, {1}), "");
    EXPECT_NE(ForcingSequenceFault(board, 1, {40}), "");       // no threat at all
    EXPECT_NE(ForcingSequenceFault(board, 1, {4, 1, 13}), ""); // 04 threatens 01: blocked there
    EXPECT_NE(ForcingSequenceFault(board, 1, {4, 2, 13}), ""); // a reply that is no block
    EXPECT_NE(ForcingSequenceFault(board, 1, {2}), "");        // a taken cell
    EXPECT_NE(ForcingSequenceFault(board, 1, {}), "");
}

} // namespace
