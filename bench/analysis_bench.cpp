// SPDX-License-Identifier: MIT
// Analyses a whole self-play game of the level-15 computer (long_game.txt, made by
// find_long_game), and one position the solver cannot settle, which spends the whole budget a
// position gets. Run on one core: taskset -c 0 analysis_bench.

#include "analysis/TurningPoints.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using namespace qubrixel;

SavedGame LongGame() {
    SavedGame game;
    game.names = {"", "PLAYER #1", "PLAYER #2"};
    std::ifstream in(QUBRIXEL_LONG_GAME);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            game.moves.push_back(std::stoi(line));
        }
    }
    return game;
}

void BM_AnalyseWholeGame(benchmark::State& state) {
    const SavedGame game = LongGame();
    const std::atomic<bool> cancel{false};
    std::size_t unsettled = 0;
    for (auto _ : state) {
        const auto verdicts =
            analysis::AnalyseGame(game, analysis::DefaultAnalysisLimits(), cancel);
        unsettled = 0;
        for (const auto& v : *verdicts) {
            unsettled += v.kind == analysis::VerdictKind::Unsettled ? 1 : 0;
        }
        benchmark::DoNotOptimize(verdicts);
    }
    state.counters["moves"] = static_cast<double>(game.moves.size());
    state.counters["unsettled"] = static_cast<double>(unsettled);
}
BENCHMARK(BM_AnalyseWholeGame)->Unit(benchmark::kSecond)->Iterations(1);

// The first move of a game: both its positions (the empty board and the one after the move)
// are beyond the budget, so this is two positions' whole budget.
void BM_TwoUnsettledPositions(benchmark::State& state) {
    SavedGame game;
    game.names = {"", "A", "B"};
    game.moves = {22};
    const std::atomic<bool> cancel{false};
    for (auto _ : state) {
        const auto verdicts =
            analysis::AnalyseGame(game, analysis::DefaultAnalysisLimits(), cancel);
        if (verdicts->front().kind != analysis::VerdictKind::Unsettled) {
            state.SkipWithError("the first move was settled");
        }
    }
}
BENCHMARK(BM_TwoUnsettledPositions)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
