// SPDX-License-Identifier: MIT
// The puzzle set the program ships: every line a legal position whose side to move wins by
// forcing threats in exactly its level's number of moves and no fewer, none the image of
// another, at least 50 of each level 1 to 6.
#include "board/BoardText.h"
#include "puzzle/PuzzleCheck.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/PuzzleSession.h"
#include "solver/Masks.h"
#include "solver/Symmetry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace qubrixel;

std::vector<Puzzle> ShippedSet() {
    std::ifstream in(QUBRIXEL_PUZZLE_SET, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const PuzzleFileRead read = ReadPuzzleFile(text.str());
    EXPECT_TRUE(read.puzzles) << "line " << read.error.line << ": " << read.error.reason;
    return read.puzzles.value_or(std::vector<Puzzle>{});
}

TEST(PuzzleSet, EveryPuzzleIsForcedByExactlyItsLevelAndNoneRepeats) {
    const std::vector<Puzzle> puzzles = ShippedSet();
    std::map<int, int> perLevel;
    std::set<std::pair<solver::Mask, solver::Mask>> seen;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const Puzzle& p = puzzles[i];
        EXPECT_EQ(PuzzleFault(p), "") << "puzzle " << i + 1;
        ++perLevel[p.level];
        const solver::BoardMasks m = solver::MasksOf(p.board);
        const auto c = p.toMove == 1 ? solver::Canonicalize(m.player1, m.player2)
                                     : solver::Canonicalize(m.player2, m.player1);
        EXPECT_TRUE(seen.insert({c.first, c.second}).second) << "puzzle " << i + 1 << " repeats";
    }
    for (int level = 1; level <= 6; ++level) {
        EXPECT_GE(perLevel[level], 50) << "level " << level;
    }
}

} // namespace

namespace {

using namespace qubrixel;

// The set as a player meets it: the hint alone solves each level's first puzzles in the
// level's threats and the completing move; a quiet move far from the fight fails a puzzle
// with the win it missed shown, unless the win survives every defence, and then the hints
// still lead to it.
TEST(PuzzleSet, EachLevelIsSolvedByItsHintsAndFailedByAMoveAstray) {
    std::map<int, int> tried;
    std::map<int, int> failed;
    for (const Puzzle& p : ShippedSet()) {
        if (tried[p.level]++ >= 4) {
            continue;
        }
        PuzzleSession solve(p);
        int moves = 0;
        while (solve.State() == PuzzleState::Playing && moves <= p.level) {
            ASSERT_TRUE(solve.Play(solve.Hint()).accepted);
            ++moves;
        }
        EXPECT_EQ(solve.State(), PuzzleState::Solved) << FormatBoard(p.board);
        EXPECT_EQ(moves, p.level + 1) << FormatBoard(p.board);

        // The first empty cell that makes no three and lies on no line the attacker has
        // marks on: a quiet move far from the fight.
        PuzzleSession astray(p);
        int quiet = 0;
        for (int cell = 1; cell <= CellCount && quiet == 0; ++cell) {
            bool far = p.board.IsEmpty(cell);
            for (int i = 0; far && i < CellLinesTable().CellLineCount[cell]; ++i) {
                const int sum = p.board.LineSum[CellLinesTable().CellLines[cell][i]];
                far = (p.toMove == 1 ? sum % 10 : sum / 10) == 0;
            }
            quiet = far ? cell : 0;
        }
        if (quiet == 0) {
            continue;
        }
        astray.Play(quiet);
        if (astray.State() == PuzzleState::Failed) {
            ++failed[p.level];
            EXPECT_EQ(ForcingSequenceFault(p.board, p.toMove, astray.WinningSequence()), "");
            continue;
        }
        for (int n = 0; astray.State() == PuzzleState::Playing && n < CellCount; ++n) {
            ASSERT_NE(astray.Hint(), 0) << FormatBoard(p.board);
            astray.Play(astray.Hint());
        }
        EXPECT_EQ(astray.State(), PuzzleState::Solved) << FormatBoard(p.board) << " " << quiet;
    }
    for (const auto& [level, count] : tried) {
        EXPECT_GT(failed[level], 0) << "no puzzle of level " << level << " failed";
    }
}

} // namespace
