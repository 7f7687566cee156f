// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "solver/Masks.h"
#include "solver/Symmetry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace qubrixel::solver {

enum class Verdict { Win, NoWin, Unknown };

struct ProofLimits {
    // Work allowed: positions expanded or evaluated plus the threat search's nodes; 0 for none.
    std::int64_t nodeBudget = 0;
    // The threat search settling each leaf.
    std::int64_t leafNodeCap = 5000;
};

// About 200 ms of work on this machine (bench/solver_bench measures it).
constexpr std::int64_t RunTimeProofBudget = 500000;

struct ProofResult {
    Verdict verdict = Verdict::Unknown;
    int move = 0; // a winning move, for Win
    std::int64_t work = 0;
};

struct ProofStats {
    std::int64_t expansions = 0;
    std::int64_t evaluations = 0; // positions settled or estimated at a leaf
    std::int64_t threatNodes = 0;
    std::int64_t tableEntries = 0;
};

// Depth-first proof-number search for the side to move ("attacker"), leaves settled by the
// threat search (the attacker's proves a leaf, the defender's disproves it), positions merged
// by whole canonical form in one table kept across calls (so a builder can prove the root,
// then ask for moves below it). Unsolved numbers stay below the infinite ones.
class ProofSearch {
public:
    explicit ProofSearch(std::int64_t leafNodeCap);
    ~ProofSearch();
    ProofSearch(const ProofSearch&) = delete;
    ProofSearch& operator=(const ProofSearch&) = delete;

    // attacker to move; cells of the result are those of the masks given.
    ProofResult Prove(Mask attacker, Mask defender, std::int64_t nodeBudget = 0);
    const ProofStats& Stats() const;
    // Called every `expansions` expansions, for a long run's progress.
    void OnProgress(std::function<void(const ProofStats&)> report, std::int64_t expansions);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Proves on the search's one table in steps of at most `step` work, looking at `cancel` between
// them, until a verdict, a step that makes no progress, or `budget` is spent (lowered by the
// work done). Unknown when cancelled.
ProofResult ProveInSteps(ProofSearch& search, Mask attacker, Mask defender, std::int64_t& budget,
                         std::int64_t step, const std::atomic<bool>* cancel);

// One search with a fresh table, for the side to move `toMove` (1 or 2) on the board.
ProofResult ProveWin(const Board& board, int toMove, const ProofLimits& limits);

} // namespace qubrixel::solver
