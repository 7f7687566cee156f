// SPDX-License-Identifier: MIT
#include "solver/StrategyWins.h"

#include "solver/Masks.h"
#include "solver/PerfectMove.h"
#include "solver/ProofSearch.h"
#include "solver/Symmetry.h"

#include <algorithm>
#include <bit>
#include <set>
#include <utility>

namespace qubrixel::solver {

namespace {

// Work per step of a cancellable proof search: a hint dropped meanwhile waits at most this
// long for its worker (a few milliseconds).
constexpr std::int64_t ProofStep = 20000;

using Position = std::pair<Mask, Mask>; // opener's marks, the other's

// Run-time rule calls either look at a forced block may make: a few milliseconds.
constexpr int TraceCap = 2000;

enum class Trace { Found, None, GaveUp };

// Whether the opener, playing the run-time rule from `at` (opener to move), can be led by the
// other's replies to `target`: at each step the rule's move, or a cell the position's own
// symmetries make equal to it, must be one of the target's marks. A reply to a three is the
// block: any other lets the opener win at once, and the target is no finished game.
struct Tracer {
    const PerfectBook& book;
    Position target;
    std::set<Position> seen;
    int calls = 0;

    Trace Leads(Position at) {
        if (at == target) {
            return Trace::Found;
        }
        if (!seen.insert(at).second) {
            return Trace::None;
        }
        if (++calls > TraceCap) {
            return Trace::GaveUp;
        }
        const auto choice = PerfectMoveOnMasks(&book, book.LeafNodeCap(), at.first, at.second);
        if (!choice) {
            return Trace::None;
        }
        const Mask open = target.first & ~at.first;
        const Mask chosen = CellBit(choice->cell);
        // The rule's own cell, else one the position's symmetries make equal to it.
        Mask moves = open & chosen;
        if (moves == 0) {
            const CanonicalForm played = Canonicalize(at.first | chosen, at.second);
            for (Mask rest = open; rest != 0; rest &= rest - 1) {
                const Mask move = rest & -rest;
                if (Canonicalize(at.first | move, at.second) == played) {
                    moves |= move;
                }
            }
        }
        Trace result = Trace::None;
        for (; moves != 0; moves &= moves - 1) {
            const Mask mine = at.first | (moves & -moves);
            Mask replies = target.second & ~at.second;
            if (const Mask threes = CompletingCells(mine, at.second)) {
                replies = std::popcount(threes) == 1 ? replies & threes : 0;
            }
            for (; replies != 0; replies &= replies - 1) {
                const Trace t = Leads({mine, at.second | (replies & -replies)});
                if (t == Trace::Found) {
                    return t;
                }
                if (t == Trace::GaveUp) {
                    result = t;
                }
            }
        }
        return result;
    }

    // Whether the rule, from `at` (opener to move), wins against every reply: a proof of its
    // own, wherever the position came from. Found when it does, None when a line escapes.
    Trace WinsAgainstAll(Position at) {
        if (++calls > TraceCap) {
            return Trace::GaveUp;
        }
        const auto choice = PerfectMoveOnMasks(&book, book.LeafNodeCap(), at.first, at.second);
        if (!choice) {
            return Trace::None;
        }
        const Mask mine = at.first | CellBit(choice->cell);
        if (HasFourInLine(mine)) {
            return Trace::Found;
        }
        if (CompletingCells(at.second, mine) != 0) {
            return Trace::None; // the other wins next
        }
        Mask replies = ~(mine | at.second);
        if (const Mask threes = CompletingCells(mine, at.second)) {
            if (std::popcount(threes) > 1) {
                return Trace::Found;
            }
            replies = threes; // any other reply loses at once
        }
        if (replies == 0) {
            return Trace::None;
        }
        for (; replies != 0; replies &= replies - 1) {
            const Position next{mine, at.second | (replies & -replies)};
            if (!proven.insert(next).second) {
                continue;
            }
            if (const Trace t = WinsAgainstAll(next); t != Trace::Found) {
                return t;
            }
        }
        return Trace::Found;
    }
    std::set<Position> proven;
};

} // namespace

bool OpenerToMove(const Board& board) {
    const BoardMasks m = MasksOf(board);
    return std::popcount(m.player1) == std::popcount(m.player2);
}

bool RuleWins(const PerfectBook& book, const Board& board, int opener) {
    const BoardMasks m = MasksOf(board);
    const Position at =
        opener == 2 ? Position{m.player2, m.player1} : Position{m.player1, m.player2};
    Tracer tracer{book, at, {}, 0, {}};
    return tracer.WinsAgainstAll(at) == Trace::Found || StrategyReaches(book, board, opener);
}

bool StrategyReaches(const PerfectBook& book, const Board& board, int opener) {
    if (!OpenerToMove(board)) {
        return false;
    }
    const BoardMasks m = MasksOf(board);
    const Position target =
        opener == 2 ? Position{m.player2, m.player1} : Position{m.player1, m.player2};
    Tracer tracer{book, target, {}, 0, {}};
    return tracer.Leads({0, 0}) == Trace::Found;
}

std::optional<ForcedWin> FindForcedWin(const PerfectBook* book, const Board& board, int player,
                                       std::int64_t budget, const std::atomic<bool>* cancel) {
    const BoardMasks m = MasksOf(board);
    const Mask mine = player == 2 ? m.player2 : m.player1;
    const Mask theirs = player == 2 ? m.player1 : m.player2;
    if (HasFourInLine(mine) || HasFourInLine(theirs) || (mine | theirs) == ~Mask{0}) {
        return std::nullopt;
    }
    if (book != nullptr && OpenerToMove(board)) {
        // The book and the threat search win wherever they answer; a forced block only where
        // the strategy led, since elsewhere it merely blocks.
        const auto choice = PerfectMove(*book, board, player);
        if (choice &&
            (choice->source != PerfectSource::ForcedBlock || RuleWins(*book, board, player))) {
            return ForcedWin{choice->cell, choice->source == PerfectSource::WinInOne};
        }
    }
    if (const Mask now = CompletingCells(mine, theirs)) {
        return ForcedWin{LowestCell(now), true};
    }
    ProofSearch search(book != nullptr ? book->LeafNodeCap() : 5000);
    // In steps, on one table, so a cancel is heard between them.
    std::int64_t left = budget;
    const ProofResult r = ProveInSteps(search, mine, theirs, left, ProofStep, cancel);
    if (r.verdict == Verdict::Win && r.move != 0) {
        return ForcedWin{r.move, false};
    }
    return std::nullopt;
}

} // namespace qubrixel::solver
