// SPDX-License-Identifier: MIT
#include "solver/ThreatSearch.h"

#include "solver/Symmetry.h"

#include <vector>

namespace qubrixel::solver {

namespace {

// Positions already searched without a win, per search: a stamp marks an entry as this
// search's, so no search sees another's and the answers do not depend on the history.
struct FailCache {
    struct Entry {
        Mask a = 0;
        Mask d = 0;
        std::uint32_t stamp = 0;
        int left = -1;
    };
    static constexpr std::size_t Size = 1 << 12;
    std::vector<Entry> entries = std::vector<Entry>(Size);
    std::uint32_t stamp = 0;

    static std::size_t Index(Mask a, Mask d) {
        return static_cast<std::size_t>((a * 0x9e3779b97f4a7c15ULL) ^
                                        (d * 0xc2b2ae3d27d4eb4fULL)) >>
                   52 &
               (Size - 1);
    }
    bool Failed(Mask a, Mask d, int left) const {
        const Entry& e = entries[Index(a, d)];
        return e.stamp == stamp && e.a == a && e.d == d && e.left >= left;
    }
    void Store(Mask a, Mask d, int left) { entries[Index(a, d)] = {a, d, stamp, left}; }
    void NewSearch() {
        if (++stamp == 0) { // a stamp seen again would wake old entries
            entries.assign(Size, Entry{});
            stamp = 1;
        }
    }
};

FailCache& Cache() {
    thread_local FailCache cache;
    return cache;
}

// A set of lines by index, kept down the search so a node rescans only the lines its two
// moves touched.
struct LineSet {
    std::uint64_t low = 0;  // lines 0..63
    std::uint64_t high = 0; // lines 64..75

    void Put(int i, bool in) {
        std::uint64_t& w = i < 64 ? low : high;
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        w = in ? w | bit : w & ~bit;
    }
};

// The line holds two of the attacker's marks and none of the defender's.
bool IsTwo(Mask line, Mask a, Mask d) {
    const Mask rest = line & ~a;
    return (line & d) == 0 && ExactlyOne(rest & (rest - 1));
}

LineSet TwoLines(Mask a, Mask d) {
    LineSet set;
    const auto& lines = LineMasks();
    for (int i = 0; i < LineCount; ++i) {
        set.Put(i, IsTwo(lines[i], a, d));
    }
    return set;
}

// After the attacker's move m and the reply t, only the lines through those two change.
LineSet UpdateTwoLines(LineSet set, int m, int t, Mask a, Mask d) {
    const auto& lines = LineMasks();
    for (const int cell : {m, t}) {
        const CellLineList& through = LinesThroughCells()[cell - 1];
        for (int i = 0; i < through.count; ++i) {
            set.Put(through.lines[i], IsTwo(lines[through.lines[i]], a, d));
        }
    }
    return set;
}

// The empty cells of the two-lines: the moves that make three in a line.
Mask ThreatMoves(const LineSet& set, Mask a) {
    const auto& lines = LineMasks();
    Mask cells = 0;
    for (std::uint64_t w = set.low; w != 0; w &= w - 1) {
        cells |= lines[std::countr_zero(w)];
    }
    for (std::uint64_t w = set.high; w != 0; w &= w - 1) {
        cells |= lines[64 + std::countr_zero(w)];
    }
    return cells & ~a;
}

// Cells completing a line for the attacker among the lines through `cell` alone.
Mask ThreatsThrough(int cell, Mask a, Mask d) {
    const auto& lines = LineMasks();
    const CellLineList& through = LinesThroughCells()[cell - 1];
    Mask cells = 0;
    for (int i = 0; i < through.count; ++i) {
        const Mask line = lines[through.lines[i]];
        const Mask rest = line & ~a;
        if ((line & d) == 0 && ExactlyOne(rest)) {
            cells |= rest;
        }
    }
    return cells;
}

struct Search {
    std::int64_t nodeCap = 0;
    std::int64_t nodes = 0;
    bool capped = false;
    std::vector<int> sequence;

    // Attacker to move, with no three of its own left open; `defenderWins` the cells that
    // would complete a line for the defender.
    bool Attack(Mask a, Mask d, Mask defenderWins, const LineSet& twos, int left) {
        if (++nodes > nodeCap) {
            capped = true;
            return false;
        }
        if (left <= 0) {
            return false;
        }
        FailCache& cache = Cache();
        if (cache.Failed(a, d, left)) {
            return false;
        }
        if (AtLeastTwo(defenderWins)) {
            return false;
        }
        Mask candidates = defenderWins != 0 ? defenderWins : ThreatMoves(twos, a);
        while (candidates != 0) {
            const int m = LowestCell(candidates);
            candidates &= candidates - 1;
            const Mask a2 = a | CellBit(m);
            const Mask threats = ThreatsThrough(m, a2, d);
            if (threats == 0) {
                continue; // a forced block that threatens nothing hands the defender the move
            }
            sequence.push_back(m);
            if (AtLeastTwo(threats)) {
                return true;
            }
            const int t = LowestCell(threats);
            sequence.push_back(t);
            // The defender had no three left once m was played: new ones run through t.
            const Mask d2 = d | CellBit(t);
            if (Attack(a2, d2, ThreatsThrough(t, d2, a2), UpdateTwoLines(twos, m, t, a2, d2),
                       left - 1)) {
                return true;
            }
            sequence.resize(sequence.size() - 2);
            if (capped) {
                return false;
            }
        }
        cache.Store(a, d, left);
        return false;
    }
};

} // namespace

ThreatOutcome SearchThreats(Mask attacker, Mask defender, const ThreatLimits& limits) {
    ThreatOutcome out;
    const Mask empty = ~(attacker | defender);
    if (HasFourInLine(attacker) || HasFourInLine(defender) || empty == 0) {
        return out;
    }
    const Mask winNow = CompletingCells(attacker, defender);
    if (winNow != 0) {
        const int cell = LowestCell(winNow);
        out.win = ThreatWin{cell, 0, {cell}};
        out.nodes = 1;
        return out;
    }
    Search search;
    search.nodeCap = limits.nodeCap;
    FailCache& cache = Cache();
    const int first = limits.shortest ? 1 : limits.maxThreats;
    for (int k = first; k <= limits.maxThreats && !search.capped; ++k) {
        cache.NewSearch();
        if (search.Attack(attacker, defender, CompletingCells(defender, attacker),
                          TwoLines(attacker, defender), k)) {
            // Attacker moves sit at the even places of the sequence.
            const int threats = static_cast<int>(search.sequence.size() + 1) / 2;
            out.win = ThreatWin{search.sequence.front(), threats, search.sequence};
            break;
        }
    }
    out.nodes = search.nodes;
    out.capped = search.capped;
    return out;
}

bool StillForces(Mask a, Mask d, const std::vector<int>& sequence) {
    if (sequence.empty() || sequence.size() % 2 == 0) {
        return false;
    }
    for (std::size_t i = 0;; i += 2) {
        const int m = sequence[i];
        if ((a | d) & CellBit(m)) {
            return false;
        }
        const Mask defenderWins = CompletingCells(d, a);
        a |= CellBit(m);
        if (HasFourInLine(a)) {
            return true;
        }
        if ((defenderWins & ~CellBit(m)) != 0) {
            return false;
        }
        const Mask threats = CompletingCells(a, d);
        if (AtLeastTwo(threats)) {
            return true;
        }
        if (i + 1 == sequence.size() || threats != CellBit(sequence[i + 1])) {
            return false;
        }
        d |= threats;
    }
}

ThreatOutcome FindThreatWin(const Board& board, int attacker, const ThreatLimits& limits) {
    const BoardMasks masks = MasksOf(board);
    const Mask a = attacker == 2 ? masks.player2 : masks.player1;
    const Mask d = attacker == 2 ? masks.player1 : masks.player2;
    const CanonicalForm c = Canonicalize(a, d);
    ThreatOutcome out = SearchThreats(c.first, c.second, limits);
    if (out.win) {
        out.win->move = c.ToOriginal(out.win->move);
        for (int& cell : out.win->sequence) {
            cell = c.ToOriginal(cell);
        }
    }
    return out;
}

} // namespace qubrixel::solver
