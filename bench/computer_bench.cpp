// SPDX-License-Identifier: MIT
// The computer player against its plain oracle on hard positions: a level-15 move and the
// forced-win search at depths 5 to 8, both in one run, with the ratio of their times.
// The oracle runs once per position and depth; it can take a minute on the hardest.
//
//   cmake -S . -B build/computer -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUBRIXEL_BUILD_BENCH=ON
//   cmake --build build/computer --target computer_bench
//   build/computer/bench/computer_bench [positions file] [--benchmark_filter=...]

#include "board/BoardText.h"
#include "computer/Analysis.h"
#include "computer/ChooseMove.h"
#include "computer/ForcedWin.h"
#include "oracle/Oracle.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qubrixel;

struct Position {
    std::string name;
    Board board;
};

// One board per line, "#" starts a comment; the player to move is player 1.
std::vector<Position> LoadPositions(const std::string& path) {
    std::vector<Position> positions;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string text;
        if (!(words >> text)) {
            continue;
        }
        const auto board = ParseBoard(text);
        if (!board) {
            std::cerr << "not a board: " << text << "\n";
            continue;
        }
        positions.push_back({"p" + std::to_string(positions.size() + 1), *board});
    }
    return positions;
}

void RealChoice(benchmark::State& state, const Board& board) {
    for (auto _ : state) {
        state.PauseTiming();
        ForgetForcedWinAnswers();
        Random random(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ChooseComputerMove(board, 1, 15, random, {}));
    }
}

void OracleChoice(benchmark::State& state, const Board& board) {
    std::int64_t calls = 0;
    for (auto _ : state) {
        Random random(1);
        benchmark::DoNotOptimize(oracle::ChooseComputerMove(board, 1, 15, random, {}, &calls));
    }
    state.counters["calls"] = static_cast<double>(calls);
}

void RealSearch(benchmark::State& state, const Board& board, int depth) {
    for (auto _ : state) {
        state.PauseTiming();
        ForgetForcedWinAnswers();
        Board copy = board;
        Analysis analysis(copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(analysis.SearchForcedWin(depth, 1, true));
    }
}

void OracleSearch(benchmark::State& state, const Board& board, int depth) {
    for (auto _ : state) {
        Board copy = board;
        oracle::Analysis analysis(copy);
        benchmark::DoNotOptimize(analysis.SearchForcedWin(depth, 1, true));
        state.counters["calls"] = static_cast<double>(analysis.SearchCalls());
    }
}

// Keeps every run's time per iteration so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/iterations:"));
            seconds_[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    void PrintRatios(std::ostream& out) const {
        out << "\noracle time / real time, and the real time:\n";
        for (const auto& [name, real] : seconds_) {
            if (name.rfind("real/", 0) != 0) {
                continue;
            }
            const auto oracle = seconds_.find("oracle/" + name.substr(5));
            if (oracle == seconds_.end()) {
                continue;
            }
            char line[200];
            std::snprintf(line, sizeof line, "  %-28s %10.0fx   real %9.3f ms\n",
                          name.substr(5).c_str(), oracle->second / real, real * 1e3);
            out << line;
        }
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string path = argc > 1 ? argv[1] : QUBRIXEL_HARD_POSITIONS;
    static const std::vector<Position> positions = LoadPositions(path);
    if (positions.empty()) {
        std::cerr << "no positions in " << path << "\n";
        return 1;
    }
    for (const Position& p : positions) {
        const Board& b = p.board;
        benchmark::RegisterBenchmark(("real/choose15/" + p.name).c_str(), RealChoice, b)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("oracle/choose15/" + p.name).c_str(), OracleChoice, b)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        for (int depth = 5; depth <= 8; ++depth) {
            const std::string suffix = "search" + std::to_string(depth) + "/" + p.name;
            benchmark::RegisterBenchmark(("real/" + suffix).c_str(), RealSearch, b, depth)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("oracle/" + suffix).c_str(), OracleSearch, b, depth)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
