// SPDX-License-Identifier: MIT
#include "solver/ProofSearch.h"

#include "solver/ThreatSearch.h"
#include "solver/TranspositionTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qubrixel::solver {

namespace {

using Numbers = TranspositionTable::Numbers;
constexpr std::uint32_t Inf = TranspositionTable::Infinite;
// Unsolved numbers stay below the thresholds' ceiling, so a large sum never reads as solved.
constexpr std::uint64_t Ceiling = Inf - 1;
constexpr std::uint64_t UnsolvedMax = Inf - 2;

constexpr Numbers Proven{0, Inf};
constexpr Numbers Disproven{Inf, 0};

std::uint32_t Clamp(std::uint64_t v) {
    return static_cast<std::uint32_t>(std::min(v, UnsolvedMax));
}

struct Child {
    int cell = 0;
    Mask a = 0;
    Mask d = 0;
    int symmetry = 0; // maps the parent's cells onto the child's canonical ones
};

// How much a move does for the mover: its lines still open to it, weighted by its marks on
// them, and the opponent's lines it closes. Only the order of the children depends on it.
int MoveScore(int cell, Mask mover, Mask opponent) {
    static constexpr std::array<int, 4> weight = {1, 4, 16, 64};
    const auto& lines = LineMasks();
    const CellLineList& through = LinesThroughCells()[cell - 1];
    int score = 0;
    for (int i = 0; i < through.count; ++i) {
        const Mask line = lines[through.lines[i]];
        if ((line & opponent) == 0) {
            score += weight[Count(line & mover)];
        }
        if ((line & mover) == 0) {
            score += weight[Count(line & opponent)];
        }
    }
    return score;
}

} // namespace

struct ProofSearch::Impl {
    std::int64_t leafNodeCap;
    TranspositionTable table;
    ProofStats stats;
    std::int64_t budget = 0; // 0: none
    std::int64_t work = 0;
    bool stopped = false;
    std::function<void(const ProofStats&)> report;
    std::int64_t reportEvery = 0;

    bool OutOfBudget() {
        if (budget > 0 && work >= budget) {
            stopped = true;
        }
        return stopped;
    }

    // a: the attacker's marks, d: the defender's; orNode: the attacker is to move. `hint`, at
    // an attacker's node, is a threat sequence that may still win here, and takes the one the
    // search finds.
    Numbers Evaluate(Mask a, Mask d, bool orNode, std::vector<int>* hint = nullptr) {
        ++stats.evaluations;
        ++work;
        const Mask empty = ~(a | d);
        if (orNode) {
            if (CompletingCells(a, d) != 0) {
                return Proven;
            }
            if (AtLeastTwo(CompletingCells(d, a)) || empty == 0 || !HasOpenLine(d)) {
                return Disproven;
            }
            if (hint && !hint->empty() && StillForces(a, d, *hint)) {
                return Proven;
            }
            const ThreatOutcome t = Threats(a, d);
            if (t.win && hint) {
                *hint = t.win->sequence;
            }
            return t.win ? Proven : Numbers{1, 1};
        }
        if (CompletingCells(d, a) != 0 || empty == 0 || !HasOpenLine(d)) {
            return Disproven;
        }
        const Mask attackerWins = CompletingCells(a, d);
        if (AtLeastTwo(attackerWins)) {
            return Proven;
        }
        // The defender's own threat sequence refutes the attacker's last move.
        if (Threats(d, a).win) {
            return Disproven;
        }
        return Numbers{1, 1};
    }

    ThreatOutcome Threats(Mask a, Mask d) {
        ThreatLimits limits;
        limits.nodeCap = leafNodeCap;
        ThreatOutcome t = SearchThreats(a, d, limits);
        stats.threatNodes += t.nodes;
        work += t.nodes;
        return t;
    }

    // Evaluates the children the table does not hold. Below a defender's node most replies
    // leave the attacker's threat sequence standing: the attacker's sequence as if the defender
    // passed, then the last one found for a sibling, is tried before a search of its own.
    void EvaluateChildren(Mask a, Mask d, bool orNode, const std::vector<Child>& children) {
        std::vector<int> hint; // in the parent's cells
        bool hinted = false;
        std::vector<int> mapped;
        for (const Child& c : children) {
            if (table.Find(c.a, c.d)) {
                continue;
            }
            if (orNode) {
                table.Store(c.a, c.d, Evaluate(c.a, c.d, false));
                continue;
            }
            if (!hinted) {
                hinted = true;
                const ThreatOutcome t = Threats(a, d);
                if (t.win) {
                    hint = t.win->sequence;
                }
            }
            mapped = hint;
            for (int& cell : mapped) {
                cell = ApplyToCell(c.symmetry, cell);
            }
            const std::vector<int> before = mapped;
            table.Store(c.a, c.d, Evaluate(c.a, c.d, true, &mapped));
            if (mapped != before) {
                const int back = Inverse(c.symmetry);
                for (int& cell : mapped) {
                    cell = ApplyToCell(back, cell);
                }
                hint = mapped;
            }
        }
    }

    Numbers Lookup(Mask a, Mask d, bool orNode) {
        if (const Numbers* n = table.Find(a, d)) {
            return *n;
        }
        const Numbers n = Evaluate(a, d, orNode);
        table.Store(a, d, n);
        return n;
    }

    // The distinct children in canonical form, in move order; a forced move is the only one.
    void Children(Mask a, Mask d, bool orNode, std::vector<Child>& out) {
        out.clear();
        const Mask mover = orNode ? a : d;
        const Mask opponent = orNode ? d : a;
        const Mask forced = CompletingCells(opponent, mover);
        Mask moves = forced != 0 ? forced : ~(a | d);
        std::vector<std::pair<int, int>> order; // (-score, cell)
        while (moves != 0) {
            const int cell = LowestCell(moves);
            moves &= moves - 1;
            order.emplace_back(-MoveScore(cell, mover, opponent), cell);
        }
        std::sort(order.begin(), order.end());
        const auto& perms = Symmetries();
        std::array<Mask, SymmetryCount> imageA{};
        std::array<Mask, SymmetryCount> imageD{};
        for (int g = 0; g < SymmetryCount; ++g) {
            imageA[g] = Apply(g, a);
            imageD[g] = Apply(g, d);
        }
        for (const auto& [score, cell] : order) {
            Mask bestA = ~Mask{0};
            Mask bestD = ~Mask{0};
            int bestG = 0;
            for (int g = 0; g < SymmetryCount; ++g) {
                const Mask bit = Mask{1} << perms[g][cell - 1];
                const Mask ca = orNode ? imageA[g] | bit : imageA[g];
                const Mask cd = orNode ? imageD[g] : imageD[g] | bit;
                if (ca < bestA || (ca == bestA && cd < bestD)) {
                    bestA = ca;
                    bestD = cd;
                    bestG = g;
                }
            }
            const bool seen = std::any_of(out.begin(), out.end(), [&](const Child& c) {
                return c.a == bestA && c.d == bestD;
            });
            if (!seen) {
                out.push_back({cell, bestA, bestD, bestG});
            }
        }
    }

    // Depth-first proof-number search below one node, until its numbers reach a threshold.
    Numbers Mid(Mask a, Mask d, bool orNode, std::uint64_t thPn, std::uint64_t thDn) {
        ++stats.expansions;
        ++work;
        if (report && stats.expansions % reportEvery == 0) {
            stats.tableEntries = table.Size();
            report(stats);
        }
        std::vector<Child> children;
        Children(a, d, orNode, children);
        EvaluateChildren(a, d, orNode, children);
        std::vector<Numbers> values(children.size());
        while (true) {
            std::uint64_t minValue = Inf; // pn at an OR node, dn at an AND node
            std::uint64_t second = Inf;
            std::uint64_t sum = 0; // dn at an OR node, pn at an AND node
            std::size_t best = 0;
            for (std::size_t i = 0; i < children.size(); ++i) {
                values[i] = Lookup(children[i].a, children[i].d, !orNode);
                const std::uint64_t v = orNode ? values[i].pn : values[i].dn;
                const std::uint64_t s = orNode ? values[i].dn : values[i].pn;
                if (v < minValue) {
                    second = minValue;
                    minValue = v;
                    best = i;
                } else if (v < second) {
                    second = v;
                }
                sum += s;
            }
            Numbers n;
            if (minValue == 0) {
                n = orNode ? Proven : Disproven;
            } else if (sum == 0) {
                n = orNode ? Disproven : Proven;
            } else {
                const std::uint32_t m = Clamp(minValue);
                const std::uint32_t s = Clamp(sum);
                n = orNode ? Numbers{m, s} : Numbers{s, m};
            }
            table.Store(a, d, n);
            if (n.pn == 0 || n.dn == 0 || n.pn >= thPn || n.dn >= thDn || OutOfBudget()) {
                return n;
            }
            const Numbers& c = values[best];
            const std::uint64_t thMine = orNode ? thPn : thDn;
            const std::uint64_t thSum = orNode ? thDn : thPn;
            const std::uint64_t cSum = orNode ? c.dn : c.pn;
            // The 1+epsilon trick (epsilon 1/4): stay in a child a while past its sibling.
            const std::uint64_t childMine = std::min(thMine, second + second / 4 + 1);
            const std::uint64_t others = sum - cSum;
            const std::uint64_t childSum = others + cSum < thSum ? thSum - others : cSum + 1;
            const Child& ch = children[best];
            if (orNode) {
                Mid(ch.a, ch.d, false, std::min(childMine, Ceiling), std::min(childSum, Ceiling));
            } else {
                Mid(ch.a, ch.d, true, std::min(childSum, Ceiling), std::min(childMine, Ceiling));
            }
        }
    }

    int ProvenChild(Mask a, Mask d) {
        std::vector<Child> children;
        Children(a, d, true, children);
        for (const Child& c : children) {
            const Numbers* n = table.Find(c.a, c.d);
            if (n && n->pn == 0) {
                return c.cell;
            }
        }
        return 0;
    }

    // A winning move of a proven position, attacker to move, in its own cells; 0 if the
    // budget ran out first.
    int WinningMove(Mask a, Mask d) {
        if (const Mask win = CompletingCells(a, d)) {
            return LowestCell(win);
        }
        if (const int cell = ProvenChild(a, d)) {
            return cell;
        }
        const ThreatOutcome t = Threats(a, d);
        if (t.win) {
            return t.win->move;
        }
        // Proven by a sibling's threat sequence, which names no move here: prove it below.
        Mid(a, d, true, Ceiling, Ceiling);
        return ProvenChild(a, d);
    }
};

ProofSearch::ProofSearch(std::int64_t leafNodeCap) : impl_(std::make_unique<Impl>()) {
    impl_->leafNodeCap = leafNodeCap;
}

ProofSearch::~ProofSearch() = default;

const ProofStats& ProofSearch::Stats() const {
    impl_->stats.tableEntries = impl_->table.Size();
    return impl_->stats;
}

void ProofSearch::OnProgress(std::function<void(const ProofStats&)> report,
                             std::int64_t expansions) {
    impl_->report = std::move(report);
    impl_->reportEvery = std::max<std::int64_t>(1, expansions);
}

ProofResult ProofSearch::Prove(Mask attacker, Mask defender, std::int64_t nodeBudget) {
    Impl& s = *impl_;
    ProofResult result;
    if (HasFourInLine(attacker) || HasFourInLine(defender) || (attacker | defender) == ~Mask{0}) {
        result.verdict = Verdict::NoWin;
        return result;
    }
    s.budget = nodeBudget;
    s.work = 0;
    s.stopped = false;
    const CanonicalForm c = Canonicalize(attacker, defender);
    Numbers n = s.Lookup(c.first, c.second, true);
    if (n.pn != 0 && n.dn != 0) {
        n = s.Mid(c.first, c.second, true, Ceiling, Ceiling);
    }
    if (n.pn == 0) {
        const int move = s.WinningMove(c.first, c.second);
        if (move != 0) {
            result.verdict = Verdict::Win;
            result.move = c.ToOriginal(move);
        }
    } else if (n.dn == 0) {
        result.verdict = Verdict::NoWin;
    }
    result.work = s.work;
    return result;
}

ProofResult ProveInSteps(ProofSearch& search, Mask attacker, Mask defender, std::int64_t& budget,
                         std::int64_t step, const std::atomic<bool>* cancel) {
    while (budget > 0 && (cancel == nullptr || !cancel->load(std::memory_order_relaxed))) {
        const ProofResult r = search.Prove(attacker, defender, std::min(step, budget));
        budget -= std::max<std::int64_t>(r.work, 1);
        if (r.verdict != Verdict::Unknown || r.work <= 0) {
            return r;
        }
    }
    return {};
}

ProofResult ProveWin(const Board& board, int toMove, const ProofLimits& limits) {
    const BoardMasks m = MasksOf(board);
    ProofSearch search(limits.leafNodeCap);
    return toMove == 2 ? search.Prove(m.player2, m.player1, limits.nodeBudget)
                       : search.Prove(m.player1, m.player2, limits.nodeBudget);
}

} // namespace qubrixel::solver
