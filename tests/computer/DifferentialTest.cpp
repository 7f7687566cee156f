// SPDX-License-Identifier: MIT
// The real computer player against the plain reference: the same lists from every finder on
// positions of seeded self-play, and the same moves and trace over whole seeded games.
// QUBRIXEL_LONG_TESTS=1 plays many more games.

#include "ComputerTestSupport.h"
#include "board/Outcome.h"
#include "computer/ChooseMove.h"
#include "computer/Finders.h"
#include "platform/Random.h"
#include "reference/ReferencePlayer.h"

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
    return LineWonBy(board, 1) != 0 || LineWonBy(board, 2) != 0 || NoLineOpen(board);
}

using ChooseFn = int (*)(const Board&, int, int, Random&, const TraceFn&);

int Real(const Board& b, int p, int level, Random& r, const TraceFn& t) {
    return ChooseComputerMove(b, p, level, r, t);
}
int Plain(const Board& b, int p, int level, Random& r, const TraceFn& t) {
    return reference::ChooseComputerMove(b, p, level, r, t);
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

TEST(Differential, EveryFinderGivesTheReferencesListOnSelfPlayPositions) {
    // The reference's deep searches dominate: a dozen games keep this to a few seconds.
    const int games = LongRun() ? 200 : 6;
    int compared = 0;
    const auto levels = LevelPairs(games);
    for (int i = 0; i < games; ++i) {
        const auto [a, b] = levels[i];
        const Game game = Play(Real, 1000 + i, a, b);
        for (const Board& board : game.positions) {
            for (const int me : {1, 2}) {
                for (const Finder finder : AllFinders) {
                    ASSERT_EQ(RunFinder(board, me, finder), reference::RunFinder(board, me, finder))
                        << FinderName(finder) << " for " << me << " on " << FormatBoard(board);
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(Differential, WholeSeededGamesMatchMoveForMoveAndLineForLine) {
    const int games = LongRun() ? 20000 : 60;
    const auto levels = LevelPairs(games);
    for (int i = 0; i < games; ++i) {
        const auto [a, b] = levels[i];
        const unsigned seed = 5000 + i;
        const Game real = Play(Real, seed, a, b);
        const Game plain = Play(Plain, seed, a, b);
        ASSERT_EQ(real.moves, plain.moves) << "levels " << a << ", " << b << ", seed " << seed;
        ASSERT_EQ(real.trace, plain.trace) << "levels " << a << ", " << b << ", seed " << seed;
    }
}

// Every forced-win search from depth 2 to deepest, for both players, against the reference.
void ExpectSearchesMatch(const Board& board, int deepest) {
    for (const int me : {1, 2}) {
        for (int depth = 2; depth <= deepest; ++depth) {
            const auto finder = static_cast<Finder>(static_cast<int>(Finder::WinIn2) + depth - 2);
            ASSERT_EQ(RunFinder(board, me, finder), reference::RunFinder(board, me, finder))
                << "depth " << depth << " for " << me << " on " << FormatBoard(board);
        }
    }
}

TEST(Differential, RandomPositionsGiveTheReferencesSearchLists) {
    // Marks thrown at random, lines of three and pattern cells included: positions no game
    // reaches, where the search's shortcuts have most to get wrong.
    std::mt19937 throw_(99);
    // Thrown positions can hold many twos, where the reference's depth 8 takes minutes.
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

// One of the benchmark's position files: boards with player 1 to move.
std::vector<Board> BenchPositions(const char* name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../../bench" / name;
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

void ExpectLevel15MoveMatches(const Board& board) {
    Random real(7);
    Random plain(7);
    testing::TraceLog realTrace;
    testing::TraceLog plainTrace;
    EXPECT_EQ(ChooseComputerMove(board, 1, 15, real, realTrace.Fn()),
              reference::ChooseComputerMove(board, 1, 15, plain, plainTrace.Fn()))
        << FormatBoard(board);
    EXPECT_EQ(realTrace.lines, plainTrace.lines) << FormatBoard(board);
}

TEST(Differential, HardPositionsGiveTheReferencesAnswers) {
    // No win anywhere, so every search runs to its end. The reference needs seconds for depth
    // 8 here: the short run stops at 6 and leaves out the level-15 move.
    const int deepest = LongRun() ? 8 : 6;
    const std::vector<Board> boards = BenchPositions("hard_positions.txt");
    ASSERT_FALSE(boards.empty());
    for (const Board& board : boards) {
        ASSERT_NO_FATAL_FAILURE(ExpectSearchesMatch(board, deepest));
        if (LongRun()) {
            ExpectLevel15MoveMatches(board);
        }
    }
}

TEST(Differential, StressPositionsGiveTheReferencesSearchLists) {
    // Positions with many twos on both sides; on the search positions the reference's depth 7
    // takes 6 to 20 s each, its depth 8 minutes.
    const int deepest = LongRun() ? 7 : 5;
    for (const char* file : {"stress_positions.txt", "search_positions.txt"}) {
        const std::vector<Board> boards = BenchPositions(file);
        ASSERT_FALSE(boards.empty()) << file;
        for (const Board& board : boards) {
            ASSERT_NO_FATAL_FAILURE(ExpectSearchesMatch(board, deepest));
        }
    }
}

// The stress positions take the reference about 100 s each for a level-15 move (every tactic
// runs to its end), so the long run splits them over four tests; the search positions are
// decided by a line of three, and the short run keeps only those.
void ExpectStressLevel15MovesMatch(std::size_t first, std::size_t last) {
    const std::vector<Board> boards = BenchPositions("stress_positions.txt");
    ASSERT_EQ(boards.size(), 8U);
    for (std::size_t i = first; i <= last; ++i) {
        ExpectLevel15MoveMatches(boards[i]);
    }
}

TEST(Differential, StressPositionsGiveTheReferencesLevel15Move) {
    const std::vector<Board> boards = BenchPositions("search_positions.txt");
    ASSERT_EQ(boards.size(), 4U);
    for (const Board& board : boards) {
        ExpectLevel15MoveMatches(board);
    }
}

TEST(Differential, FirstStressPositionsGiveTheReferencesLevel15Move) {
    if (!LongRun()) {
        GTEST_SKIP() << "long run only";
    }
    ExpectStressLevel15MovesMatch(0, 1);
}

TEST(Differential, SecondStressPositionsGiveTheReferencesLevel15Move) {
    if (!LongRun()) {
        GTEST_SKIP() << "long run only";
    }
    ExpectStressLevel15MovesMatch(2, 3);
}

TEST(Differential, ThirdStressPositionsGiveTheReferencesLevel15Move) {
    if (!LongRun()) {
        GTEST_SKIP() << "long run only";
    }
    ExpectStressLevel15MovesMatch(4, 5);
}

TEST(Differential, FourthStressPositionsGiveTheReferencesLevel15Move) {
    if (!LongRun()) {
        GTEST_SKIP() << "long run only";
    }
    ExpectStressLevel15MovesMatch(6, 7);
}

// Positions a deep search passes through: from a bench position, pairs played as the
// search plays them (an own mark on an empty cell of an own two, the block on the other,
// unless the block would make the opponent's three), for the searcher or its opponent.
Board SearchInterior(const Board& start, std::mt19937& pick) {
    Board board = start;
    const int steps = static_cast<int>(pick() % 5);
    for (int step = 0; step < steps; ++step) {
        const int me = static_cast<int>(pick() % 2) + 1;
        const int m = OwnerCode(me);
        const int o = OwnerCode(3 - me);
        std::vector<std::pair<int, int>> pairs;
        for (int line = 1; line <= LineCount; ++line) {
            if (board.LineSum[line] != 2 * m) {
                continue;
            }
            std::vector<int> empty;
            for (const auto cell : LineCells[line]) {
                if (board.IsEmpty(cell)) {
                    empty.push_back(cell);
                }
            }
            for (const auto& [mine, reply] :
                 {std::pair{empty[0], empty[1]}, std::pair{empty[1], empty[0]}}) {
                bool barred = false;
                const auto& t = CellLinesTable();
                for (int i = 0; i < t.CellLineCount[reply]; ++i) {
                    barred = barred || board.LineSum[t.CellLines[reply][i]] == 2 * o;
                }
                if (!barred) {
                    pairs.emplace_back(mine, reply);
                }
            }
        }
        if (pairs.empty()) {
            break;
        }
        const auto [mine, reply] = pairs[pick() % pairs.size()];
        board.Place(mine, me);
        board.Place(reply, 3 - me);
    }
    return board;
}

TEST(Differential, PositionsInsideSearchesGiveTheReferencesSearchLists) {
    // Dense positions with many twos, where the search's depth-3 and depth-4 shortcuts
    // meet forks, freed blocks and new twos.
    std::mt19937 pick(2024);
    std::vector<Board> starts = BenchPositions("hard_positions.txt");
    for (const char* file : {"stress_positions.txt", "search_positions.txt"}) {
        for (const Board& board : BenchPositions(file)) {
            starts.push_back(board);
        }
    }
    ASSERT_FALSE(starts.empty());
    const int positions = LongRun() ? 10000 : 120;
    for (int i = 0; i < positions; ++i) {
        const Board board = SearchInterior(starts[i % starts.size()], pick);
        ASSERT_NO_FATAL_FAILURE(ExpectSearchesMatch(board, 5));
    }
}

} // namespace
} // namespace qubrixel
