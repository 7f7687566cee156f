// SPDX-License-Identifier: MIT
// The perfect opener, measured in one run on one thread: the book rebuilt from nothing (time,
// table, positions evaluated), its bytes, whether it equals the shipped book and passes the
// checker, and the run-time rule's move time over every position of the strategy.
//   solver_bench            rebuild, then time the rebuilt book
//   solver_bench --shipped  time the shipped book alone

#include "solver/BookBuilder.h"
#include "solver/PerfectMove.h"
#include "solver/ProofSearch.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace qubrixel::solver;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Checks the book from the empty board and times the rule on every position it walked.
bool CheckAndTime(const PerfectBook& book) {
    std::vector<std::pair<Mask, Mask>> positions;
    const auto begun = Clock::now();
    const BookCheck check = CheckBook(book, 0, 0, &positions);
    std::cout << "checker: " << (check.ok ? "no hole" : "hole: " + check.hole) << ", "
              << check.positions << " positions of the opener, " << Seconds(begun) << " s\n";
    std::vector<double> ms;
    ms.reserve(positions.size());
    for (const auto& [a, d] : positions) {
        const auto start = Clock::now();
        const auto choice = PerfectMoveOnMasks(&book, book.LeafNodeCap(), a, d);
        ms.push_back(Seconds(start) * 1000.0);
        if (!choice) {
            std::cout << "no move at a position of the strategy\n";
            return false;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::cout << "move time over " << ms.size() << " positions: median " << ms[ms.size() / 2]
              << " ms, worst " << ms.back() << " ms (goal: 15 ms)\n";
    return check.ok && ms.back() <= 15.0;
}

// The proof search with the run-time budget (hints and analysis off the strategy), on the
// empty board and on seeded random openings of one to eight marks, either side to move.
void TimeRunTimeProof() {
    std::mt19937_64 random(25);
    std::vector<double> ms;
    for (int trial = 0; trial < 40; ++trial) {
        qubrixel::Board board;
        Mask used = 0;
        const int marks = trial % 9;
        for (int k = 0; k < marks; ++k) {
            int cell = 0;
            do {
                cell = 1 + static_cast<int>(random() % 64);
            } while (used & CellBit(cell));
            used |= CellBit(cell);
            board.Place(cell, k % 2 == 0 ? 1 : 2);
        }
        const auto start = Clock::now();
        ProveWin(board, marks % 2 == 0 ? 1 : 2, {RunTimeProofBudget, 5000});
        ms.push_back(Seconds(start) * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    std::cout << "proof search at the run-time budget (" << RunTimeProofBudget << " nodes) over "
              << ms.size() << " openings: median " << ms[ms.size() / 2] << " ms, worst "
              << ms.back() << " ms (goal: about 200 ms)\n";
}

} // namespace

int main(int argc, char** argv) {
    const bool shippedOnly = argc > 1 && std::string_view(argv[1]) == "--shipped";
    std::cout << "solver_bench: one thread, " << std::thread::hardware_concurrency()
              << " cores on this machine\n";
    const auto shippedBytes = ReadFile(QUBRIXEL_SHIPPED_BOOK);
    const BookParse shipped = ParseBook(shippedBytes);
    std::cout << "shipped book: " << shippedBytes.size() << " bytes, "
              << (shipped.book ? std::to_string(shipped.book->Entries().size()) + " entries"
                               : "refused: " + shipped.error)
              << "\n";
    TimeRunTimeProof();
    if (shippedOnly) {
        return shipped.book && CheckAndTime(*shipped.book) ? 0 : 1;
    }
    const std::uint32_t cap = shipped.book ? shipped.book->LeafNodeCap() : 5000;
    const auto begun = Clock::now();
    const BookBuild build = BuildBook(0, 0, cap);
    const double seconds = Seconds(begun);
    if (!build.book) {
        std::cout << "build failed: " << build.error << "\n";
        return 1;
    }
    const auto bytes = build.book->Serialize();
    std::cout << "build from the empty board: " << seconds << " s (goal: 300 s), "
              << build.stats.expansions << " expansions, " << build.stats.evaluations
              << " positions evaluated, " << build.stats.tableEntries << " table entries, "
              << build.stats.strategyPositions << " strategy positions\n"
              << "book: " << build.book->Entries().size() << " entries, " << bytes.size()
              << " bytes (goal: 65536), node cap " << cap << ", "
              << (bytes == shippedBytes ? "equal to" : "DIFFERENT from") << " the shipped book\n";
    const bool timed = CheckAndTime(*build.book);
    return timed && bytes == shippedBytes && seconds <= 300.0 ? 0 : 1;
}
