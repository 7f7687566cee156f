// SPDX-License-Identifier: MIT
#include "analysis/TurningPoints.h"

#include "board/BoardText.h"
#include "solver/Masks.h"
#include "solver/PerfectMove.h"
#include "solver/ProofSearch.h"
#include "solver/Symmetry.h"
#include "solver/ThreatSearch.h"

#include <algorithm>
#include <array>
#include <memory>

namespace qubrixel::analysis {

namespace {

using solver::Mask;
using solver::ProofResult;
using solver::ProofSearch;
using solver::Verdict;

struct Marks {
    Mask mine = 0;
    Mask theirs = 0;
};

class Solver {
public:
    Solver(const AnalysisLimits& limits, const std::atomic<bool>& cancel)
        : limits_(limits), cancel_(cancel) {}

    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }

    // Whether the side to move (`m.mine`) can force a win, in slices of work between looks
    // at the cancel flag. The table stays in `search` for later questions of the same side.
    ProofResult Prove(ProofSearch& search, Marks m, std::int64_t& left) const {
        return solver::ProveInSteps(search, m.mine, m.theirs, left, limits_.slice, &cancel_);
    }

    // Whether `m.mine`, having just moved, still forces a win with the other side to move:
    // every reply must leave it a forced win. `likely` is the reply tried first.
    Verdict WinsAfterMove(ProofSearch& search, Marks m, int likely) const {
        using namespace solver;
        if (HasFourInLine(m.mine)) {
            return Verdict::Win;
        }
        if (CompletingCells(m.theirs, m.mine) != 0 || !HasOpenLine(m.theirs)) {
            return Verdict::NoWin;
        }
        const Mask threats = CompletingCells(m.mine, m.theirs);
        if (AtLeastTwo(threats)) {
            return Verdict::Win;
        }
        Mask replies = threats != 0 ? threats : ~(m.mine | m.theirs);
        std::vector<int> order;
        if (likely != 0 && (replies & CellBit(likely)) != 0) {
            order.push_back(likely);
            replies &= ~CellBit(likely);
        }
        for (; replies != 0; replies &= replies - 1) {
            order.push_back(LowestCell(replies));
        }
        std::int64_t left = limits_.workPerPosition;
        // Most replies leave standing the threats the mover would make if the opponent passed:
        // such a reply is settled by that sequence alone.
        ThreatLimits threatLimits;
        threatLimits.nodeCap = limits_.leafNodeCap;
        const ThreatOutcome passed = SearchThreats(m.mine, m.theirs, threatLimits);
        left -= passed.nodes;
        for (const int reply : order) {
            if (passed.win &&
                StillForces(m.mine, m.theirs | CellBit(reply), passed.win->sequence)) {
                continue;
            }
            const ProofResult r = Prove(search, {m.mine, m.theirs | CellBit(reply)}, left);
            if (r.verdict != Verdict::Win) {
                return r.verdict; // one reply that holds refutes it; unknown ends the budget
            }
        }
        return order.empty() ? Verdict::NoWin : Verdict::Win;
    }

    std::unique_ptr<ProofSearch> NewSearch() const {
        return std::make_unique<ProofSearch>(limits_.leafNodeCap);
    }
    std::int64_t Budget() const { return limits_.workPerPosition; }

private:
    const AnalysisLimits& limits_;
    const std::atomic<bool>& cancel_;
};

} // namespace

std::string VerdictText(const MoveVerdict& verdict, const SavedGame& game, std::size_t index) {
    const std::string& opponent = game.names[static_cast<std::size_t>(3 - game.PlayerOf(index))];
    switch (verdict.kind) {
    case VerdictKind::KeptWin:
        return "kept the win";
    case VerdictKind::LetWinSlip:
        return "let the win slip (" + CellDigits(verdict.winningCell) + " won by force)";
    case VerdictKind::GaveWin:
        return "gave " + opponent + " a forced win";
    case VerdictKind::AlreadyLost:
        return opponent + " already had a forced win";
    case VerdictKind::NoWin:
        return "no forced win either way";
    case VerdictKind::Unsettled:
        break;
    }
    return "unsettled";
}

std::string VerdictMark(VerdictKind kind) {
    switch (kind) {
    case VerdictKind::KeptWin:
        return "!";
    case VerdictKind::LetWinSlip:
        return "?";
    case VerdictKind::GaveWin:
        return "??";
    case VerdictKind::Unsettled:
        return "~";
    case VerdictKind::AlreadyLost:
    case VerdictKind::NoWin:
        break;
    }
    return {};
}

AnalysisLimits DefaultAnalysisLimits() {
    AnalysisLimits limits;
    // Two and a half times the solver's run-time budget: about 270 ms of work a position here,
    // kept well above 200 ms as the solver gets faster per node (bench/analysis_bench).
    limits.workPerPosition = solver::RunTimeProofBudget * 5 / 2;
    return limits;
}

std::optional<std::vector<MoveVerdict>>
AnalyseGame(const SavedGame& game, const AnalysisLimits& limits, const std::atomic<bool>& cancel,
            const std::function<void(std::size_t, const MoveVerdict&)>& progress) {
    const Solver solver(limits, cancel);
    std::vector<MoveVerdict> verdicts;
    std::array<Mask, 3> marks{}; // per player, 1..2

    // Each position's question for its side to move, asked once: as "before" for the move
    // played from it and as "after" for the move that led to it. The table of the first
    // answers the mover's question after its move too.
    const auto sideToMove = [&](std::size_t moves) {
        const int p = game.PlayerOf(moves);
        return Marks{marks[static_cast<std::size_t>(p)], marks[static_cast<std::size_t>(3 - p)]};
    };
    // While the opener has played the strategy's move (or a move the position's symmetries
    // make equal to it) at every turn, every position is a proven win for the opener.
    const int opener = game.PlayerOf(0);
    bool onStrategy = limits.book != nullptr;
    const auto strategyMove = [&](std::size_t moves) -> int {
        if (!onStrategy || game.PlayerOf(moves) != opener) {
            return 0;
        }
        const auto choice = solver::PerfectMoveOnMasks(limits.book, limits.book->LeafNodeCap(),
                                                       marks[static_cast<std::size_t>(opener)],
                                                       marks[static_cast<std::size_t>(3 - opener)]);
        return choice ? choice->cell : 0;
    };
    const auto proveOrKnow = [&](ProofSearch& search, std::size_t moves) {
        if (onStrategy) {
            if (game.PlayerOf(moves) != opener) {
                return ProofResult{Verdict::NoWin, 0, 0};
            }
            if (const int move = strategyMove(moves)) {
                return ProofResult{Verdict::Win, move, 0};
            }
            onStrategy = false; // the rule has no answer: leave it to the search
        }
        std::int64_t budget = solver.Budget();
        return solver.Prove(search, sideToMove(moves), budget);
    };
    std::unique_ptr<ProofSearch> current = solver.NewSearch();
    ProofResult before = proveOrKnow(*current, 0);
    VerdictKind previous = VerdictKind::NoWin; // the empty board is no one's lost position
    bool previousHadWin = false;

    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const int cell = game.moves[i];
        const int mover = game.PlayerOf(i);
        const bool strategyBefore = onStrategy;
        bool followed = false;
        if (onStrategy && mover == opener) {
            const Mask mine = marks[static_cast<std::size_t>(mover)];
            const Mask theirs = marks[static_cast<std::size_t>(3 - mover)];
            followed = cell == before.move ||
                       solver::Canonicalize(mine | solver::CellBit(cell), theirs) ==
                           solver::Canonicalize(mine | solver::CellBit(before.move), theirs);
            onStrategy = followed;
        }
        marks[static_cast<std::size_t>(mover)] |= solver::CellBit(cell);
        const Marks moved{marks[static_cast<std::size_t>(mover)],
                          marks[static_cast<std::size_t>(3 - mover)]};

        std::unique_ptr<ProofSearch> next = solver.NewSearch();
        const ProofResult after = proveOrKnow(*next, i + 1);
        if (solver.Cancelled()) {
            return std::nullopt;
        }

        MoveVerdict v;
        if (solver::HasFourInLine(moved.mine) || followed) {
            v.kind = VerdictKind::KeptWin;
        } else if (strategyBefore && mover != opener) {
            v.kind = VerdictKind::AlreadyLost;
        } else if (previous == VerdictKind::KeptWin) {
            v.kind = VerdictKind::AlreadyLost;
        } else if (before.verdict == Verdict::Win) {
            Verdict kept = Verdict::Win;
            if (cell != before.move) {
                kept =
                    after.verdict == Verdict::Win
                        ? Verdict::NoWin
                        : solver.WinsAfterMove(*current, moved,
                                               i + 1 < game.moves.size() ? game.moves[i + 1] : 0);
            }
            if (kept == Verdict::Win) {
                v.kind = VerdictKind::KeptWin;
            } else if (kept == Verdict::NoWin) {
                v = {VerdictKind::LetWinSlip, before.move};
            }
        } else if (after.verdict == Verdict::Win) {
            // Given only where the opponent had no win left that the last move may have kept.
            if (!(previous == VerdictKind::Unsettled && previousHadWin)) {
                v.kind = VerdictKind::GaveWin;
            }
        } else if (before.verdict == Verdict::NoWin && after.verdict == Verdict::NoWin) {
            v.kind = VerdictKind::NoWin;
        }
        if (solver.Cancelled()) {
            return std::nullopt;
        }
        verdicts.push_back(v);
        if (progress) {
            progress(i, v);
        }
        previous = v.kind;
        previousHadWin = before.verdict == Verdict::Win;
        current = std::move(next);
        before = after;
    }
    return verdicts;
}

} // namespace qubrixel::analysis
