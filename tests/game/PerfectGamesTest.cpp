// SPDX-License-Identifier: MIT
// Whole games with the shipped book: the perfect opener, as either player, against the
// level-15 computer and against a seeded opponent that takes its wins and blocks every three;
// and a player who follows the hints. Every game is the opener's.
#include "board/BoardText.h"
#include "board/Outcome.h"
#include "computer/ChooseMove.h"
#include "game/Hint.h"
#include "game/PerfectOpener.h"
#include "platform/Random.h"
#include "solver/Masks.h"
#include "support/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Mover = std::function<int(Board& board, int player)>;

// The book the program ships, checked on: a missing one fails here.
struct ShippedBook {
    testing::FakeFileSystem files;
    PerfectOpener perfect;
    ShippedBook() {
        std::ifstream in(QUBRIXEL_BOOK_FILE, std::ios::binary);
        files.files[QUBRIXEL_BOOK_FILE] = {std::istreambuf_iterator<char>(in), {}};
        perfect.Load(files, QUBRIXEL_BOOK_FILE);
        perfect.SetChecked(true);
    }
};

// The cells of a mask, one drawn from random.
int Draw(solver::Mask cells, Random& random) {
    std::vector<int> list;
    for (; cells != 0; cells &= cells - 1) {
        list.push_back(solver::LowestCell(cells));
    }
    return list[static_cast<std::size_t>(random.NextInt(static_cast<int>(list.size())))];
}

// Takes a win in one, else blocks a three (one of them), else any empty cell.
Mover Blocker(Random& random) {
    return [&random](Board& board, int player) {
        const solver::BoardMasks m = solver::MasksOf(board);
        const solver::Mask mine = player == 2 ? m.player2 : m.player1;
        const solver::Mask theirs = player == 2 ? m.player1 : m.player2;
        if (const solver::Mask win = solver::CompletingCells(mine, theirs)) {
            return Draw(win, random);
        }
        if (const solver::Mask block = solver::CompletingCells(theirs, mine)) {
            return Draw(block, random);
        }
        return Draw(~(mine | theirs), random);
    };
}

Mover Level15(Random& random) {
    return [&random](Board& board, int player) {
        return ChooseComputerMoveOn(board, player, 15, random, TraceFn{});
    };
}

// The winner, 0 for a draw; the opener moves first.
int Play(int opener, const Mover& first, const Mover& second, std::string& moves) {
    Board board;
    int player = opener;
    for (int n = 0; n < CellCount; ++n) {
        Board copy = board;
        const int cell = (player == opener ? first : second)(copy, player);
        EXPECT_EQ(copy, board) << "a mover leaves the board as it found it";
        if (cell < 1 || cell > CellCount || !board.IsEmpty(cell)) {
            ADD_FAILURE() << "no legal move from player " << player << " after" << moves;
            return 3 - player;
        }
        moves += " " + std::to_string(cell);
        board.Place(cell, player);
        if (LineWonBy(board, player) != 0) {
            return player;
        }
        if (NoLineOpen(board)) {
            return 0;
        }
        player = 3 - player;
    }
    return 0;
}

TEST(PerfectGames, TheOpenerWinsEveryGameAgainstLevel15AndAgainstABlocker) {
    ShippedBook shipped;
    ASSERT_TRUE(shipped.perfect.Available()) << shipped.perfect.Problem();
    int blocks = 0;
    const Mover perfect = [&](Board& board, int player) {
        const auto choice = shipped.perfect.MoveFor(board, player);
        if (!choice) {
            return 0; // a hole: the game fails
        }
        // The hint and the analysis tool name the same cell, with no search of their own.
        const auto win = solver::FindForcedWin(shipped.perfect.Book(), board, player, 0);
        EXPECT_TRUE(win && win->cell == choice->cell) << FormatBoard(board);
        blocks += choice->source == solver::PerfectSource::ForcedBlock ? 1 : 0;
        return choice->cell;
    };
    for (const int opener : {1, 2}) {
        for (const std::uint64_t seed : {11U, 12U}) {
            Random random(seed + 10U * static_cast<std::uint64_t>(opener));
            for (const bool level15 : {true, false}) {
                SCOPED_TRACE((level15 ? "level 15, opener " : "blocker, opener ") +
                             std::to_string(opener) + ", seed " + std::to_string(seed));
                std::string moves;
                const Mover other = level15 ? Level15(random) : Blocker(random);
                EXPECT_EQ(Play(opener, perfect, other, moves), opener) << moves;
            }
        }
    }
    // Forced blocks come rarely in a handful of games: seeded lines of play until a few were
    // met, every one of them the opener's win too.
    for (std::uint64_t seed = 100; seed < 400 && blocks < 3; ++seed) {
        Random random(seed);
        std::string moves;
        EXPECT_EQ(Play(1, perfect, Blocker(random), moves), 1) << moves;
    }
    EXPECT_GE(blocks, 3) << "forced blocks on the strategy met and named as wins";
}

TEST(PerfectGames, APlayerWhoFollowsTheHintsFromTheEmptyBoardWins) {
    ShippedBook shipped;
    ASSERT_TRUE(shipped.perfect.Available()) << shipped.perfect.Problem();
    for (const std::uint64_t seed : {5U, 6U}) {
        SCOPED_TRACE(seed);
        Random hintRandom(seed);
        Random random(seed + 100);
        const Mover follower = [&](Board& board, int player) {
            const HintChoice hint =
                ChooseHintWithBook(shipped.perfect.Book(), board, player, hintRandom);
            EXPECT_TRUE(hint.reason == "wins by force" || hint.reason == "wins now") << hint.reason;
            return hint.cell;
        };
        std::string moves;
        EXPECT_EQ(Play(1, follower, Level15(random), moves), 1) << moves;
    }
}

} // namespace
} // namespace qubrixel
