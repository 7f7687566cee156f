// SPDX-License-Identifier: MIT
// The real computer player against the plain oracle: the same lists from every finder on
// positions of seeded self-play, and the same moves and trace over whole seeded games.
// QUBRIXEL_LONG_TESTS=1 plays many more games.

#include "ComputerTestSupport.h"
#include "computer/ChooseMove.h"
#include "computer/Finders.h"
#include "oracle/Oracle.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

bool LongRun() {
    const char* value = std::getenv("QUBRIXEL_LONG_TESTS");
    return value != nullptr && std::string(value) == "1";
}

bool Over(const Board& board) {
    bool open = false;
    for (int line = 1; line <= LineCount; ++line) {
        const int sum = board.LineSum[line];
        if (sum == 4 || sum == 40) {
            return true;
        }
        open = open || sum < 10 || sum % 10 == 0;
    }
    return !open;
}

using ChooseFn = int (*)(const Board&, int, int, Random&, const TraceFn&);

int Real(const Board& b, int p, int level, Random& r, const TraceFn& t) {
    return ChooseComputerMove(b, p, level, r, t);
}
int Plain(const Board& b, int p, int level, Random& r, const TraceFn& t) {
    return oracle::ChooseComputerMove(b, p, level, r, t);
}

struct Game {
    std::vector<int> moves;
    std::vector<std::string> trace;
    std::vector<Board> positions; // before each move
};

Game Play(ChooseFn choose, unsigned seed, int level1, int level2) {
    Random random(seed);
    testing::TraceLog log;
    Game game;
    Board board;
    for (int player = 1; !Over(board); player = 3 - player) {
        game.positions.push_back(board);
        const int cell = choose(board, player, player == 1 ? level1 : level2, random, log.Fn());
        game.moves.push_back(cell);
        board.Place(cell, player);
    }
    game.trace = log.lines;
    return game;
}

// Level pairs of the games: every level meets a strong and a weak opponent.
std::vector<std::pair<int, int>> LevelPairs(int games) {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < games; ++i) {
        const int a = i % 15 + 1;
        const int b = (i * 7 + 3) % 15 + 1;
        pairs.emplace_back(a, b);
    }
    return pairs;
}

TEST(Differential, EveryFinderGivesTheOraclesListOnSelfPlayPositions) {
    // The oracle's deep searches dominate: a dozen games keep this to a few seconds.
    const int games = LongRun() ? 200 : 6;
    int compared = 0;
    for (int i = 0; i < games; ++i) {
        const auto [a, b] = LevelPairs(games)[i];
        const Game game = Play(Real, 1000 + i, a, b);
        for (const Board& board : game.positions) {
            for (const int me : {1, 2}) {
                for (const Finder finder : AllFinders) {
                    ASSERT_EQ(RunFinder(board, me, finder), oracle::RunFinder(board, me, finder))
                        << FinderName(finder) << " for " << me << " on " << FormatBoard(board);
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(Differential, WholeSeededGamesMatchMoveForMoveAndLineForLine) {
    const int games = LongRun() ? 1000 : 60;
    for (int i = 0; i < games; ++i) {
        const auto [a, b] = LevelPairs(games)[i];
        const unsigned seed = 5000 + i;
        const Game real = Play(Real, seed, a, b);
        const Game plain = Play(Plain, seed, a, b);
        ASSERT_EQ(real.moves, plain.moves) << "levels " << a << ", " << b << ", seed " << seed;
        ASSERT_EQ(real.trace, plain.trace) << "levels " << a << ", " << b << ", seed " << seed;
    }
}

// Every forced-win search from depth 2 to deepest, for both players, against the oracle.
void ExpectSearchesMatch(const Board& board, int deepest) {
    for (const int me : {1, 2}) {
        for (int depth = 2; depth <= deepest; ++depth) {
            const auto finder = static_cast<Finder>(static_cast<int>(Finder::WinIn2) + depth - 2);
            ASSERT_EQ(RunFinder(board, me, finder), oracle::RunFinder(board, me, finder))
                << "depth " << depth << " for " << me << " on " << FormatBoard(board);
        }
    }
}

TEST(Differential, RandomPositionsGiveTheOraclesSearchLists) {
    // Marks thrown at random, lines of three and pattern cells included: positions no game
    // reaches, where the search's shortcuts have most to get wrong.
    std::mt19937 throw_(99);
    // Thrown positions can hold many twos, where the oracle's depth 8 takes minutes.
    const int positions = LongRun() ? 10000 : 2000;
    const int deepest = LongRun() ? 7 : 6;
    for (int i = 0; i < positions; ++i) {
        Board board;
        const int marks = static_cast<int>(throw_() % 24);
        for (int k = 0; k < marks; ++k) {
            const int cell = static_cast<int>(throw_() % 64) + 1;
            if (board.IsEmpty(cell)) {
                board.Place(cell, k % 2 + 1);
            }
        }
        if (i % 50 == 0) {
            const int cell = static_cast<int>(throw_() % 64) + 1;
            if (board.IsEmpty(cell)) {
                board.CellOwner[cell] = OwnerPattern;
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSearchesMatch(board, deepest));
    }
}

// The benchmark's hard positions: no win anywhere, so every search runs to its end.
std::vector<Board> HardPositions() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path() / "../../bench/hard_positions.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::vector<Board> boards;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string text;
        if (words >> text) {
            boards.push_back(testing::At(text));
        }
    }
    return boards;
}

TEST(Differential, HardPositionsGiveTheOraclesAnswers) {
    // The oracle needs seconds for depth 8 here: the short run stops at 6 and leaves out
    // the level-15 move.
    const int deepest = LongRun() ? 8 : 6;
    const std::vector<Board> boards = HardPositions();
    ASSERT_FALSE(boards.empty());
    for (const Board& board : boards) {
        ASSERT_NO_FATAL_FAILURE(ExpectSearchesMatch(board, deepest));
        if (LongRun()) {
            Random real(7);
            Random plain(7);
            testing::TraceLog realTrace;
            testing::TraceLog plainTrace;
            EXPECT_EQ(ChooseComputerMove(board, 1, 15, real, realTrace.Fn()),
                      oracle::ChooseComputerMove(board, 1, 15, plain, plainTrace.Fn()));
            EXPECT_EQ(realTrace.lines, plainTrace.lines);
        }
    }
}

} // namespace
} // namespace qubrixel
