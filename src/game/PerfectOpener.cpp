// SPDX-License-Identifier: MIT
#include "game/PerfectOpener.h"

#include "platform/FileSystem.h"
#include "solver/Masks.h"
#include "solver/Symmetry.h"

#include <algorithm>
#include <bit>
#include <set>
#include <span>
#include <utility>

namespace qubrixel {

namespace {

// Work per step of a cancellable proof search: a hint dropped meanwhile waits at most this
// long for its worker (a few milliseconds).
constexpr std::int64_t ProofStep = 20000;

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

using Position = std::pair<solver::Mask, solver::Mask>; // opener's marks, the other's

// Run-time rule calls either look at a forced block may make: a few milliseconds.
constexpr int TraceCap = 2000;

enum class Trace { Found, None, GaveUp };

// Whether the opener, playing the run-time rule from `at` (opener to move), can be led by the
// other's replies to `target`: at each step the rule's move, or a cell the position's own
// symmetries make equal to it, must be one of the target's marks. A reply to a three is the
// block: any other lets the opener win at once, and the target is no finished game.
struct Tracer {
    const solver::PerfectBook& book;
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
        const auto choice =
            solver::PerfectMoveOnMasks(&book, book.LeafNodeCap(), at.first, at.second);
        if (!choice) {
            return Trace::None;
        }
        const solver::Mask open = target.first & ~at.first;
        const solver::Mask chosen = solver::CellBit(choice->cell);
        // The rule's own cell, else one the position's symmetries make equal to it.
        solver::Mask moves = open & chosen;
        if (moves == 0) {
            const solver::CanonicalForm played = solver::Canonicalize(at.first | chosen, at.second);
            for (solver::Mask rest = open; rest != 0; rest &= rest - 1) {
                const solver::Mask move = rest & -rest;
                if (solver::Canonicalize(at.first | move, at.second) == played) {
                    moves |= move;
                }
            }
        }
        Trace result = Trace::None;
        for (; moves != 0; moves &= moves - 1) {
            const solver::Mask mine = at.first | (moves & -moves);
            solver::Mask replies = target.second & ~at.second;
            if (const solver::Mask threes = solver::CompletingCells(mine, at.second)) {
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
        const auto choice =
            solver::PerfectMoveOnMasks(&book, book.LeafNodeCap(), at.first, at.second);
        if (!choice) {
            return Trace::None;
        }
        const solver::Mask mine = at.first | solver::CellBit(choice->cell);
        if (solver::HasFourInLine(mine)) {
            return Trace::Found;
        }
        if (solver::CompletingCells(at.second, mine) != 0) {
            return Trace::None; // the other wins next
        }
        solver::Mask replies = ~(mine | at.second);
        if (const solver::Mask threes = solver::CompletingCells(mine, at.second)) {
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

void PerfectOpener::Load(const FileSystem& files, const std::string& path) {
    book_.reset();
    checked_ = false;
    if (!files.IsOrdinaryFile(path)) {
        problem_ = "Not available: the book " + Quoted(path) + " is missing";
        return;
    }
    // One byte past the largest book, so an oversized file is refused, not cut to fit.
    const auto bytes = files.ReadOrdinaryFile(path, solver::PerfectBook::MaxBytes + 1, {});
    if (!bytes) {
        problem_ = "Not available: the book " + Quoted(path) + " cannot be read";
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    solver::BookParse parsed = solver::ParseBook(std::span(data, bytes->size()));
    if (!parsed.book) {
        problem_ = "Not available: the book " + Quoted(path) + " is damaged (" + parsed.error + ")";
        return;
    }
    book_ = std::move(parsed.book);
    problem_.clear();
}

std::optional<solver::PerfectChoice> PerfectOpener::MoveFor(const Board& board, int player) const {
    if (!checked_ || !book_ || !OpenerToMove(board)) {
        return std::nullopt;
    }
    return solver::PerfectMove(*book_, board, player);
}

bool OpenerToMove(const Board& board) {
    const solver::BoardMasks m = solver::MasksOf(board);
    return std::popcount(m.player1) == std::popcount(m.player2);
}

bool RuleWins(const solver::PerfectBook& book, const Board& board, int opener) {
    const solver::BoardMasks m = solver::MasksOf(board);
    const Position at =
        opener == 2 ? Position{m.player2, m.player1} : Position{m.player1, m.player2};
    Tracer tracer{book, at, {}, 0, {}};
    return tracer.WinsAgainstAll(at) == Trace::Found || StrategyReaches(book, board, opener);
}

bool StrategyReaches(const solver::PerfectBook& book, const Board& board, int opener) {
    if (!OpenerToMove(board)) {
        return false;
    }
    const solver::BoardMasks m = solver::MasksOf(board);
    const Position target =
        opener == 2 ? Position{m.player2, m.player1} : Position{m.player1, m.player2};
    Tracer tracer{book, target, {}, 0, {}};
    return tracer.Leads({0, 0}) == Trace::Found;
}

std::string PerfectTraceText(solver::PerfectSource source) {
    switch (source) {
    case solver::PerfectSource::WinInOne:
        return "Perfect opener: a win in one";
    case solver::PerfectSource::ForcedBlock:
        return "Perfect opener: a forced block";
    case solver::PerfectSource::Book:
        return "Perfect opener: the book";
    case solver::PerfectSource::ForcedWinSearch:
        break;
    }
    return "Perfect opener: the forced-win search";
}

MoveChooser WithPerfectOpener(const PerfectOpener& perfect, MoveChooser inner) {
    const bool threaded = inner.threaded;
    return {
        [&perfect, inner = std::move(inner)](Board& board, int player, int level,
                                             const std::function<void(const std::string&)>& trace,
                                             const std::atomic<bool>& cancel) {
            if (const auto choice = perfect.MoveFor(board, player)) {
                trace(PerfectTraceText(choice->source));
                return choice->cell;
            }
            return inner.choose(board, player, level, trace, cancel);
        },
        threaded};
}

std::optional<ForcedWin> FindForcedWin(const solver::PerfectBook* book, const Board& board,
                                       int player, std::int64_t budget,
                                       const std::atomic<bool>* cancel) {
    const solver::BoardMasks m = solver::MasksOf(board);
    const solver::Mask mine = player == 2 ? m.player2 : m.player1;
    const solver::Mask theirs = player == 2 ? m.player1 : m.player2;
    if (solver::HasFourInLine(mine) || solver::HasFourInLine(theirs) ||
        (mine | theirs) == ~solver::Mask{0}) {
        return std::nullopt;
    }
    if (book != nullptr && OpenerToMove(board)) {
        // The book and the threat search win wherever they answer; a forced block only where
        // the strategy led, since elsewhere it merely blocks.
        const auto choice = solver::PerfectMove(*book, board, player);
        if (choice && (choice->source != solver::PerfectSource::ForcedBlock ||
                       RuleWins(*book, board, player))) {
            return ForcedWin{choice->cell, choice->source == solver::PerfectSource::WinInOne};
        }
    }
    if (const solver::Mask now = solver::CompletingCells(mine, theirs)) {
        return ForcedWin{solver::LowestCell(now), true};
    }
    solver::ProofSearch search(book != nullptr ? book->LeafNodeCap() : 5000);
    // In steps, on one table, so a cancel is heard between them.
    std::int64_t left = budget;
    const solver::ProofResult r =
        solver::ProveInSteps(search, mine, theirs, left, ProofStep, cancel);
    if (r.verdict == solver::Verdict::Win && r.move != 0) {
        return ForcedWin{r.move, false};
    }
    return std::nullopt;
}

} // namespace qubrixel
