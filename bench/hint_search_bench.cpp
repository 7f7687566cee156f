// SPDX-License-Identifier: MIT
// The forced-win search beneath a hint and beneath qubrixel-analyse --perfect, in one run on
// one thread: the wall time of a search off the strategy (worst when the work budget runs out
// with nothing found), at the hint's and the analysis tool's budgets; and a hint on the
// strategy, answered by the book.
//   hint_search_bench [repeats]

#include "board/BoardText.h"
#include "game/PerfectOpener.h"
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
            found += qubrixel::FindForcedWin(&book, board, 1, budget).has_value() ? 1 : 0;
            times.push_back(Milliseconds(start));
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s budget %8lld  median %7.1f ms  worst %7.1f ms  (%d of %zu found)\n", what,
                static_cast<long long>(budget), times[times.size() / 2], times.back(), found,
                times.size());
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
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
    const auto opening =
        qubrixel::FindForcedWin(&*parsed.book, qubrixel::Board{}, 1, qubrixel::HintProofBudget);
    std::printf("%-34s cell %d in %.3f ms\n", "the empty board, hint", opening ? opening->cell : 0,
                Milliseconds(start));
    return 0;
}
