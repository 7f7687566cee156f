// SPDX-License-Identifier: MIT
// The computer player against its plain reference: a level-15 move and the forced-win search
// at depths 5 to 8, both in one run, then per position the reference's time, the real time
// and their ratio. Positions come from bench/hard_positions.txt (h1...),
// bench/stress_positions.txt (s1...) and bench/search_positions.txt (d1..., searches only:
// a block decides their move), or from the files given. The reference runs once per position
// and depth; a level-15 move takes it about 2 minutes on each stress position, and its
// depth-8 search minutes on the search positions, so those two sets stop at depth 7.
//
//   cmake --preset dev && cmake --build --preset dev --target computer_bench
//   build/dev/bench/computer_bench [positions files] [--benchmark_filter=...]

#include "board/BoardText.h"
#include "computer/Analysis.h"
#include "computer/ChooseMove.h"
#include "computer/ForcedWin.h"
#include "platform/Random.h"
#include "reference/ReferencePlayer.h"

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
    int deepest = 8;    // the deepest search timed on its own
    bool choose = true; // a level-15 move timed too
};

// One board per line, "#" starts a comment; the player to move is player 1.
void LoadPositions(const std::string& path, const std::string& prefix, int deepest,
                   std::vector<Position>& positions, bool choose = true) {
    int count = 0;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
    }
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
        positions.push_back({prefix + std::to_string(++count), *board, deepest, choose});
    }
}

// The remembered answers' lookups and hits, and the nodes, over the timed iterations.
class SearchCounters {
public:
    SearchCounters() : memory_(ForcedWinMemory()), nodes_(ForcedWinNodes()) {}
    void Report(benchmark::State& state) const {
        const ForcedWinMemoryStats now = ForcedWinMemory();
        const auto probes = static_cast<double>(now.probes - memory_.probes);
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["nodes"] = static_cast<double>(ForcedWinNodes() - nodes_) / iterations;
        state.counters["hit%"] =
            probes > 0 ? 100.0 * static_cast<double>(now.hits - memory_.hits) / probes : 0.0;
        state.counters["entries"] = static_cast<double>(now.entries);
    }

private:
    ForcedWinMemoryStats memory_;
    std::uint64_t nodes_;
};

// From a cold memory each time, as the first move of a run.
void RealChoice(benchmark::State& state, const Board& board) {
    const SearchCounters counters;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetForcedWinAnswers();
        Random random(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ChooseComputerMove(board, 1, 15, random, {}));
    }
    counters.Report(state);
}

void ReferenceChoice(benchmark::State& state, const Board& board) {
    std::int64_t calls = 0;
    for (auto _ : state) {
        Random random(1);
        benchmark::DoNotOptimize(reference::ChooseComputerMove(board, 1, 15, random, {}, &calls));
    }
    state.counters["calls"] = static_cast<double>(calls);
}

void RealSearch(benchmark::State& state, const Board& board, int depth) {
    const SearchCounters counters;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetForcedWinAnswers();
        Board copy = board;
        Analysis analysis(copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(analysis.SearchForcedWin(depth, 1, true));
    }
    counters.Report(state);
}

void ReferenceSearch(benchmark::State& state, const Board& board, int depth) {
    for (auto _ : state) {
        Board copy = board;
        reference::Analysis analysis(copy);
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
        out << "\n  benchmark                reference (plain)         real      ratio\n";
        for (const auto& [name, real] : seconds_) {
            if (name.rfind("real/", 0) != 0) {
                continue;
            }
            const auto reference = seconds_.find("reference/" + name.substr(5));
            if (reference == seconds_.end()) {
                continue;
            }
            char line[200];
            std::snprintf(line, sizeof line, "  %-24s %14.3f ms %12.3f ms %9.0fx\n",
                          name.substr(5).c_str(), reference->second * 1e3, real * 1e3,
                          reference->second / real);
            out << line;
        }
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    static std::vector<Position> positions;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            LoadPositions(argv[i], "f" + std::to_string(i) + "-", 8, positions);
        }
    } else {
        LoadPositions(QUBRIXEL_HARD_POSITIONS, "h", 8, positions);
        LoadPositions(QUBRIXEL_STRESS_POSITIONS, "s", 7, positions);
        LoadPositions(QUBRIXEL_SEARCH_POSITIONS, "d", 7, positions, false);
    }
    if (positions.empty()) {
        std::cerr << "no positions\n";
        return 1;
    }
    for (const Position& p : positions) {
        const Board& b = p.board;
        if (p.choose) {
            benchmark::RegisterBenchmark(("real/choose15/" + p.name).c_str(), RealChoice, b)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("reference/choose15/" + p.name).c_str(), ReferenceChoice,
                                         b)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
        for (int depth = 5; depth <= p.deepest; ++depth) {
            const std::string suffix = "search" + std::to_string(depth) + "/" + p.name;
            benchmark::RegisterBenchmark(("real/" + suffix).c_str(), RealSearch, b, depth)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("reference/" + suffix).c_str(), ReferenceSearch, b, depth)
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
