// SPDX-License-Identifier: MIT
// The puzzle set the program ships: every line a legal position whose side to move wins by
// forcing threats in exactly its level's number of moves and no fewer, none the image of
// another, at least 50 of each level 1 to 6.
#include "puzzle/PuzzleCheck.h"
#include "puzzle/PuzzleFile.h"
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
