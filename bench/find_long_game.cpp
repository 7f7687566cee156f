// SPDX-License-Identifier: MIT
// Makes the game analysis_bench analyses: 64 moves of the level-15 computer against itself.
// Its games end after about twenty moves, so here each side passes over a move that would
// complete a line, or close the last open line before the board is full, for a random one
// that does neither; a start that cannot go on is tried again with the next seed.
//
//   find_long_game [seed]   prints "# seed N" and then the 64 cells, one a line

#include "board/Board.h"
#include "board/Outcome.h"
#include "computer/ChooseMove.h"
#include "platform/Random.h"

#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

using namespace qubrixel;

bool Won(const Board& b) {
    for (int line = 1; line <= LineCount; ++line) {
        if (b.LineSum[line] == 4 || b.LineSum[line] == 40) {
            return true;
        }
    }
    return false;
}

// The cell keeps the game going: no line completed, and a line left open unless it is the last.
bool KeepsGoing(const Board& board, int cell, int player, std::size_t movesBefore) {
    Board after = board;
    after.Place(cell, player);
    return !Won(after) && (movesBefore + 1 == CellCount || !NoLineOpen(after));
}

std::vector<int> LongGame(std::uint64_t seed) {
    Random random(seed);
    Board board;
    std::vector<int> moves;
    int player = 1;
    while (moves.size() < CellCount) {
        int cell = ChooseComputerMove(board, player, MaxSkillLevel, random, {});
        if (!KeepsGoing(board, cell, player, moves.size())) {
            std::vector<int> others;
            for (int c = 1; c <= CellCount; ++c) {
                if (board.IsEmpty(c) && KeepsGoing(board, c, player, moves.size())) {
                    others.push_back(c);
                }
            }
            if (others.empty()) {
                return {};
            }
            cell =
                others[static_cast<std::size_t>(random.NextInt(static_cast<int>(others.size())))];
        }
        board.Place(cell, player);
        moves.push_back(cell);
        player = 3 - player;
    }
    return moves;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    std::vector<int> moves;
    while ((moves = LongGame(seed)).empty()) {
        ++seed;
    }
    std::cout << "# seed " << seed << ", " << moves.size() << " moves\n";
    for (const int cell : moves) {
        std::cout << cell << "\n";
    }
}
