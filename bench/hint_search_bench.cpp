// SPDX-License-Identifier: MIT
// The forced-win search beneath a hint and beneath qubrixel-analyse --perfect, in one run on
// one thread: the wall time of a search off the strategy (worst when the work budget runs out
// with nothing found), at the hint's and the analysis tool's budgets; and a hint on the
// strategy, answered by the book; and the answer's time at every position of the strategy
// along seeded lines of play (the other player's replies drawn at random, its wins and
// blocks taken), where a forced block is first shown to win.
//   hint_search_bench [repeats] [lines]

#include "board/BoardText.h"
#include "board/Outcome.h"
#include "game/PerfectOpener.h"
#include "platform/Random.h"
#include "solver/Masks.h"
#include "solver/PerfectBook.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Early positions, player 1 to move, off the strategy: the proof search either finds a win or
// runs out its budget.
const char* const kOffStrategy[] = {
    "21..............................................................",
    ".2.............1................................................",
    ".....2.1........................................................",
    "1.2............................2.........1......................",
};

void Report(const char* what, std::int64_t budget, const qubrixel::solver::PerfectBook& book,
            int repeats) {
    std::vector<double> times;
    int found = 0;
    for (int r = 0; r < repeats; ++r) {
        for (const char* text : kOffStrategy) {
            const qubrixel::Board board = *qubrixel::ParseBoard(text);
            const auto start = Clock::now();
            found += qubrixel::solver::FindForcedWin(&book, board, 1, budget).has_value() ? 1 : 0;
            times.push_back(Milliseconds(start));
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s budget %8lld  median %7.1f ms  worst %7.1f ms  (%d of %zu found)\n", what,
                static_cast<long long>(budget), times[times.size() / 2], times.back(), found,
                times.size());
}

int Pick(qubrixel::solver::Mask cells, qubrixel::Random& random) {
    std::vector<int> list;
    for (; cells != 0; cells &= cells - 1) {
        list.push_back(qubrixel::solver::LowestCell(cells));
    }
    return list[static_cast<std::size_t>(random.NextInt(static_cast<int>(list.size())))];
}

void StrategyLines(const qubrixel::solver::PerfectBook& book, int lines) {
    using namespace qubrixel;
    qubrixel::Random random(2027);
    std::vector<double> times;
    int misses = 0;
    for (int line = 0; line < lines; ++line) {
        Board board;
        for (int player = 1;; player = 3 - player) {
            int cell = 0;
            if (player == 1) {
                const auto start = Clock::now();
                const auto win =
                    qubrixel::solver::FindForcedWin(&book, board, 1, AnalyseProofBudget);
                times.push_back(Milliseconds(start));

                if (!win) {
                    ++misses;
                    break;
                }
                cell = win->cell;
            } else {
                const solver::BoardMasks m = solver::MasksOf(board);
                if (const solver::Mask own = solver::CompletingCells(m.player2, m.player1)) {
                    cell = Pick(own, random);
                } else if (const solver::Mask block =
                               solver::CompletingCells(m.player1, m.player2)) {
                    cell = Pick(block, random);
                } else {
                    cell = Pick(~(m.player1 | m.player2), random);
                }
            }
            board.Place(cell, player);
            if (LineWonBy(board, player) != 0 || NoLineOpen(board)) {
                break;
            }
        }
    }
    std::sort(times.begin(), times.end());
    const auto over = times.end() - std::upper_bound(times.begin(), times.end(), 15.0);
    std::printf("%-34s %zu positions  median %7.3f ms  worst %7.3f ms  over 15 ms %td  "
                "(%d unanswered)\n",
                "on the strategy, analysis tool", times.size(), times[times.size() / 2],
                times.back(), over, misses);
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    std::ifstream in(QUBRIXEL_SHIPPED_BOOK, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto parsed = qubrixel::solver::ParseBook(bytes);
    if (!parsed.book) {
        std::fprintf(stderr, "hint_search_bench: the book: %s\n", parsed.error.c_str());
        return 1;
    }
    Report("off the strategy, hint", qubrixel::HintProofBudget, *parsed.book, repeats);
    Report("off the strategy, analysis tool", qubrixel::AnalyseProofBudget, *parsed.book, repeats);
    const auto start = Clock::now();
    const auto opening = qubrixel::solver::FindForcedWin(&*parsed.book, qubrixel::Board{}, 1,
                                                         qubrixel::HintProofBudget);
    std::printf("%-34s cell %d in %.3f ms\n", "the empty board, hint", opening ? opening->cell : 0,
                Milliseconds(start));
    StrategyLines(*parsed.book, lines);
    return 0;
}
