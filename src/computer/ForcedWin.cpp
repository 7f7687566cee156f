// SPDX-License-Identifier: MIT
#include "computer/ForcedWin.h"

#include "board/Board.h"
#include "computer/SearchMemory.h"

#include <array>
#include <bit>
#include <memory>
#include <mutex>

namespace qubrixel {

namespace {

using Mask = std::uint64_t;

// Cells are bit indices 0..63 here (cell n is bit n-1), lines 0..75.
constexpr Mask Bit(int cell) {
    return Mask{1} << cell;
}

constexpr int Low(Mask m) {
    return std::countr_zero(m);
}
constexpr int High(Mask m) {
    return 63 - std::countl_zero(m);
}

// Exactly one or two, at least two bits set; plain bit tricks, as a popcount may be a
// library call.
constexpr bool One(Mask m) {
    return m != 0 && (m & (m - 1)) == 0;
}
constexpr bool Two(Mask m) {
    return m != 0 && One(m & (m - 1));
}
constexpr bool TwoOrMore(Mask m) {
    return (m & (m - 1)) != 0;
}

// A set of lines, bit l for line l + 1.
struct LineSet {
    Mask lo = 0; // lines 1..64
    Mask hi = 0; // lines 65..76

    constexpr LineSet operator&(LineSet o) const { return {lo & o.lo, hi & o.hi}; }
    constexpr LineSet operator|(LineSet o) const { return {lo | o.lo, hi | o.hi}; }
    constexpr LineSet operator~() const { return {~lo, ~hi}; }
    constexpr LineSet& operator|=(LineSet o) { return *this = *this | o; }
    constexpr bool Any() const { return (lo | hi) != 0; }
    constexpr bool Has(int line) const { return (((line < 64 ? lo : hi) >> (line & 63)) & 1) != 0; }
    void Add(int line) {
        if (line < 64) {
            lo |= Mask{1} << line;
        } else {
            hi |= Mask{1} << (line - 64);
        }
    }
    // Removes and returns the lowest line; only on a set with Any().
    int Pop() {
        if (lo != 0) {
            const int line = Low(lo);
            lo &= lo - 1;
            return line;
        }
        const int line = Low(hi) + 64;
        hi &= hi - 1;
        return line;
    }
};

struct Tables {
    std::array<Mask, LineCount> line{};       // the cells of each line
    std::array<LineSet, CellCount> through{}; // the lines through each cell
    // The line through two cells, or -1.
    std::array<std::array<std::int8_t, CellCount>, CellCount> join{};
};

const Tables& BuildTables() {
    static const Tables tables = [] {
        Tables t;
        for (int l = 0; l < LineCount; ++l) {
            for (const auto cell : LineCells[l + 1]) {
                t.line[l] |= Bit(cell - 1);
                t.through[cell - 1].Add(l);
            }
        }
        for (auto& row : t.join) {
            row.fill(-1);
        }
        for (int l = 0; l < LineCount; ++l) {
            for (const auto c : LineCells[l + 1]) {
                for (const auto d : LineCells[l + 1]) {
                    if (c != d) {
                        t.join[c - 1][d - 1] = static_cast<std::int8_t>(l);
                    }
                }
            }
        }
        return t;
    }();
    return tables;
}

// Lines with at least one, two and three cells of a set: counter bits per line.
struct LineCounts {
    LineSet one;
    LineSet two;
    LineSet three;
    void Count(const Tables& t, Mask cells) {
        for (; cells != 0; cells &= cells - 1) {
            const LineSet l = t.through[Low(cells)];
            three |= two & l;
            two |= one & l;
            one |= l;
        }
    }
};

// A position as the search sees it, for the searching player: the lines by class (own
// one or two marks and nothing else, likewise the opponent's, and no mark at all), and
// the cells that matter: the empty cells of own twos (once, and on two or more twos: the
// forks) and those of the opponent's twos, where a forced block would make a three.
struct Node {
    Mask me = 0;
    Mask opp = 0;
    LineSet own1;
    LineSet own2;
    LineSet opp1;
    LineSet opp2;
    LineSet open;
    Mask once = 0;
    Mask twice = 0;
    Mask barred = 0;
    Mask barredTwice = 0; // on two or more of the opponent's twos
    // Without a fork each empty cell of a two lies on one: the two's other empty cell is
    // its partner, and the cell is free when its partner is not barred.
    Mask free = 0;
    std::array<std::int8_t, CellCount> partner;

    Mask Empty() const { return ~(me | opp); }
};

void Cover(const Tables& t, Node& n) {
    const Mask empty = n.Empty();
    n.barred = 0;
    n.barredTwice = 0;
    for (LineSet s = n.opp2; s.Any();) {
        const Mask e = t.line[s.Pop()] & empty;
        n.barredTwice |= n.barred & e;
        n.barred |= e;
    }
    n.once = 0;
    n.twice = 0;
    n.free = 0;
    for (LineSet s = n.own2; s.Any();) {
        const Mask e = t.line[s.Pop()] & empty;
        n.twice |= n.once & e;
        n.once |= e;
        const int a = Low(e);
        const int b = High(e);
        n.partner[a] = static_cast<std::int8_t>(b);
        n.partner[b] = static_cast<std::int8_t>(a);
        n.free |= ((n.barred & Bit(b)) == 0 ? Bit(a) : 0) | ((n.barred & Bit(a)) == 0 ? Bit(b) : 0);
    }
}

void Survey(const Tables& t, Mask me, Mask opp, Node& n) {
    n = Node{};
    n.me = me;
    n.opp = opp;
    for (int l = 0; l < LineCount; ++l) {
        const Mask mine = t.line[l] & me;
        const Mask theirs = t.line[l] & opp;
        if (mine == 0 && theirs == 0) {
            n.open.Add(l);
        } else if (theirs == 0) {
            if (One(mine)) {
                n.own1.Add(l);
            } else if (Two(mine)) {
                n.own2.Add(l);
            }
        } else if (mine == 0) {
            if (One(theirs)) {
                n.opp1.Add(l);
            } else if (Two(theirs)) {
                n.opp2.Add(l);
            }
        }
    }
    Cover(t, n);
}

// The node after an own mark on mine and the opponent's on reply. Only the lines
// through those two cells change class; the one line through both is the pair's own two.
void Play(const Tables& t, const Node& p, int mine, int reply, Node& n) {
    const LineSet a = t.through[mine];
    const LineSet b = t.through[reply];
    const LineSet rest = ~(a | b);
    const LineSet onlyA = a & ~b;
    const LineSet onlyB = b & ~a;
    n.me = p.me | Bit(mine);
    n.opp = p.opp | Bit(reply);
    n.own2 = (p.own2 & rest) | (p.own1 & onlyA);
    n.own1 = (p.own1 & rest) | (p.open & onlyA);
    n.opp2 = (p.opp2 & rest) | (p.opp1 & onlyB);
    n.opp1 = (p.opp1 & rest) | (p.open & onlyB);
    n.open = p.open & rest;
    Cover(t, n);
}

// Calls f(mine, reply) for every pair of the node in the plain order (own twos ascending,
// first cell then last cell as mine), leaving out replies on the opponent's twos, until f
// returns true.
template <typename F> bool AnyPair(const Tables& t, const Node& n, F&& f) {
    const Mask empty = n.Empty();
    for (LineSet s = n.own2; s.Any();) {
        const Mask e = t.line[s.Pop()] & empty;
        const int a = Low(e);
        const int b = High(e);
        if ((n.barred & Bit(b)) == 0 && f(a, b)) {
            return true;
        }
        if ((n.barred & Bit(a)) == 0 && f(b, a)) {
            return true;
        }
    }
    return false;
}

// Depth 3 on a node without a fork. A pair (mine, reply) leads to a fork exactly when
// mine shares a line holding one own mark and nothing else with another empty cell of a
// two: that line becomes a two crossing the other cell's two, which survives the pair
// (a two through reply would have made reply a fork already). So the pairs need not be
// played: it is enough to find such a cell whose partner is free for the block.
bool WinIn3Unforked(const Tables& t, const Node& n) {
    LineCounts counts;
    counts.Count(t, n.once);
    LineSet good = counts.two & n.own1;
    if (!good.Any()) {
        return false;
    }
    Mask candidates = 0;
    while (good.Any()) {
        candidates |= t.line[good.Pop()];
    }
    candidates &= n.once;
    for (; candidates != 0; candidates &= candidates - 1) {
        if ((n.barred & Bit(n.partner[Low(candidates)])) == 0) {
            return true;
        }
    }
    return false;
}

// A fork already on the board: play the pairs (the fork may survive one).
bool WinIn3Playing(const Tables& t, const Node& n) {
    return AnyPair(t, n, [&](int mine, int reply) {
        Node child;
        Play(t, n, mine, reply, child);
        return child.twice != 0;
    });
}

bool WinIn3(const Tables& t, const Node& n) {
    return n.twice != 0 ? WinIn3Playing(t, n) : WinIn3Unforked(t, n);
}

// What a depth-4 node without a fork knows for the depth-3 test of each of its children.
struct Parent {
    const Node& n;
    Mask empty = 0;
    LineSet good;      // one-mark lines with two or more cells of twos
    LineSet goodFree;  // those with a free one
    LineSet openThree; // open lines with three or more cells of twos
    LineSet openFree;  // those with a free one
};

constexpr bool ThreeOrMore(Mask m) {
    const Mask rest = m & (m - 1);
    return TwoOrMore(rest);
}

void Prepare(const Tables& t, Parent& p) {
    const Node& n = p.n;
    for (LineSet s = n.own1; s.Any();) {
        const int line = s.Pop();
        const Mask cells = t.line[line] & n.once;
        if (TwoOrMore(cells)) {
            p.good.Add(line);
            if ((cells & n.free) != 0) {
                p.goodFree.Add(line);
            }
        }
    }
    for (LineSet s = n.open; s.Any();) {
        const int line = s.Pop();
        const Mask cells = t.line[line] & n.once;
        if (ThreeOrMore(cells)) {
            p.openThree.Add(line);
            if ((cells & n.free) != 0) {
                p.openFree.Add(line);
            }
        }
    }
}

// The cells the opponent's one-mark lines through reply bar once reply is played.
Mask BarredBy(const Tables& t, const Node& n, int reply) {
    Mask barred = 0;
    for (LineSet s = n.opp1 & t.through[reply]; s.Any();) {
        barred |= t.line[s.Pop()];
    }
    return barred;
}

// WinIn3After where mine lies on no one-mark line: the twos after the pair are the
// parent's others, and the one-mark lines are the parent's not through mine or reply and
// its open lines through mine. The cells barred grow by the reply's new twos and, where
// mine blocks an opponent's two, lose the cells no other of the opponent's twos bars.
bool WinIn3AfterPlain(const Tables& t, const Parent& p, int mine, int reply) {
    const Node& n = p.n;
    const LineSet a = t.through[mine];
    const Mask kept = n.once & ~(Bit(mine) | Bit(reply));
    // Whether reply makes a two of the opponent's through the cell: a one-mark line of
    // the opponent's through both.
    const auto blocks = [&](int cell) {
        const int line = t.join[reply][cell];
        return line >= 0 && n.opp1.Has(line);
    };
    // Whether a free cell of these has a partner the reply does not bar.
    const auto usable = [&](Mask cells) {
        for (; cells != 0; cells &= cells - 1) {
            if (!blocks(n.partner[Low(cells)])) {
                return true;
            }
        }
        return false;
    };
    for (LineSet s = p.goodFree & ~(a | t.through[reply]); s.Any();) {
        if (usable(t.line[s.Pop()] & kept & n.free)) {
            return true;
        }
    }
    // An open line through mine becomes a one-mark line; it holds two cells of twos
    // besides mine if it held three before (reply is not on it).
    for (LineSet s = p.openFree & a; s.Any();) {
        if (usable(t.line[s.Pop()] & kept & n.free)) {
            return true;
        }
    }
    if ((n.barred & Bit(mine)) == 0) {
        return false;
    }
    Mask freed = 0;
    for (LineSet s = n.opp2 & a; s.Any();) {
        freed |= t.line[s.Pop()];
    }
    freed &= kept & ~n.barredTwice;
    if (freed == 0) {
        return false;
    }
    const LineSet good = (p.good & ~(a | t.through[reply])) | (p.openThree & a);
    for (; freed != 0; freed &= freed - 1) {
        // The cell whose partner is no longer barred.
        const int cell = Low(freed);
        if (!blocks(cell) && (t.through[n.partner[cell]] & good).Any()) {
            return true;
        }
    }
    return false;
}

// Depth 3 after (mine, reply) from a depth-4 node without a fork, from the parent's
// classes and the lines through mine and reply alone. The twos after the pair are the
// parent's others (cells `kept`) and its one-mark lines through mine (cells `fresh`); the
// one-mark lines after are the parent's not through mine or reply, and its open lines
// through mine.
bool WinIn3After(const Tables& t, const Parent& p, int mine, int reply) {
    const Node& n = p.n;
    const LineSet a = t.through[mine];
    const LineSet grown = n.own1 & a;
    if (!grown.Any()) {
        return WinIn3AfterPlain(t, p, mine, reply);
    }
    const LineSet b = t.through[reply];
    const Mask placed = Bit(mine) | Bit(reply);
    const Mask kept = n.once & ~placed;
    Mask fresh = 0;
    for (LineSet s = grown; s.Any();) {
        fresh |= t.line[s.Pop()];
    }
    fresh &= p.empty & ~Bit(mine);
    if ((fresh & kept) != 0) {
        // The pair makes a fork: rare, so play it out.
        Node child;
        Play(t, n, mine, reply, child);
        return WinIn3Playing(t, child);
    }
    // One-mark lines after the pair holding two or more cells of twos.
    LineCounts added;
    added.Count(t, fresh);
    LineCounts counts;
    counts.Count(t, n.once);
    LineSet good = n.own1 & ~(a | b) & (counts.two | (counts.one & added.one) | added.two);
    Mask candidates = 0;
    while (good.Any()) {
        candidates |= t.line[good.Pop()];
    }
    // A line open before crossing mine meets the fresh cells only at mine.
    for (LineSet s = n.open & a; s.Any();) {
        const Mask line = t.line[s.Pop()];
        if (TwoOrMore(line & kept)) {
            candidates |= line;
        }
    }
    candidates &= kept | fresh;
    if (candidates == 0) {
        return false;
    }
    // The opponent's twos after the pair: the parent's not through mine (none ran through
    // reply, it was free to block) and its one-mark lines through reply.
    const Mask empty = p.empty & ~placed;
    Mask barred = BarredBy(t, n, reply);
    if ((n.barred & Bit(mine)) == 0) {
        barred |= n.barred;
    } else {
        for (LineSet s = n.opp2 & ~a; s.Any();) {
            barred |= t.line[s.Pop()];
        }
    }
    barred &= empty;
    for (; candidates != 0; candidates &= candidates - 1) {
        const int cell = Low(candidates);
        int partner = 0;
        if ((kept & Bit(cell)) != 0) {
            partner = n.partner[cell];
        } else {
            LineSet via = grown & t.through[cell];
            partner = Low(t.line[via.Pop()] & empty & ~Bit(cell));
        }
        if ((barred & Bit(partner)) == 0) {
            return true;
        }
    }
    return false;
}

class Searcher {
public:
    Searcher(SearchMemory& memory, const std::atomic<bool>* cancel)
        : t_(BuildTables()), memory_(memory), cancel_(cancel) {}
    ~Searcher() { g_nodes += nodes_; }
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    static std::atomic<std::uint64_t> g_nodes;

    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }

    // Every pair tried in the plain order; record lists each mine that wins.
    bool Root(Mask me, Mask opp, int depth, PossibleMoves* record) {
        Node n;
        Survey(t_, me, opp, n);
        if (depth <= 2) {
            return Fork(n, record);
        }
        bool result = false;
        AnyPair(t_, n, [&](int mine, int reply) {
            Node child;
            Play(t_, n, mine, reply, child);
            ++nodes_;
            if (Win(child, depth - 1)) {
                result = true;
                if (record != nullptr) {
                    record->Add(mine + 1);
                }
            }
            return Cancelled();
        });
        return result && !Cancelled();
    }

private:
    bool Fork(const Node& n, PossibleMoves* record) const {
        if (record == nullptr) {
            return n.twice != 0;
        }
        const Mask empty = n.Empty();
        std::array<int, CellCount> count{};
        for (LineSet s = n.own2; s.Any();) {
            for (Mask e = t_.line[s.Pop()] & empty; e != 0; e &= e - 1) {
                ++count[Low(e)];
            }
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            if (count[cell] >= 2) {
                record->Add(cell + 1);
            }
        }
        return n.twice != 0;
    }

    bool Win(const Node& n, int depth) {
        switch (depth) {
        case 2:
            return n.twice != 0;
        case 3:
            return WinIn3(t_, n);
        case 4:
            return WinIn4(n);
        default:
            return WinDeeper(n, depth);
        }
    }

    bool WinIn4(const Node& n) {
        if (n.twice != 0) {
            return AnyPair(t_, n, [&](int mine, int reply) {
                Node child;
                Play(t_, n, mine, reply, child);
                ++nodes_;
                return WinIn3Playing(t_, child);
            });
        }
        Parent p{n, n.Empty(), {}, {}, {}, {}};
        Prepare(t_, p);
        return AnyPair(t_, n, [&](int mine, int reply) {
            ++nodes_;
            return WinIn3After(t_, p, mine, reply);
        });
    }

    // Depth 5 and more: children remembered by position and depth.
    bool WinDeeper(const Node& n, int depth) {
        if (Cancelled()) {
            return false;
        }
        // Most lookups miss the caches: ask for all of them before the first is needed.
        AnyPair(t_, n, [&](int mine, int reply) {
            memory_.Prefetch(n.me | Bit(mine), n.opp | Bit(reply), depth - 1);
            return false;
        });
        const bool win = AnyPair(t_, n, [&](int mine, int reply) {
            ++nodes_;
            const Mask me = n.me | Bit(mine);
            const Mask opp = n.opp | Bit(reply);
            if (const int known = memory_.Find(me, opp, depth - 1); known != 0) {
                return known == SearchMemory::Win;
            }
            Node child;
            Play(t_, n, mine, reply, child);
            const bool childWin = Win(child, depth - 1);
            if (Cancelled()) {
                return true; // unfinished: stop, remember nothing
            }
            memory_.Keep(me, opp, depth - 1, childWin);
            return childWin;
        });
        return win && !Cancelled();
    }

    const Tables& t_;
    SearchMemory& memory_;
    const std::atomic<bool>* cancel_;
    std::uint64_t nodes_ = 0;
};

std::atomic<std::uint64_t> Searcher::g_nodes{0};

std::mutex g_memoryMutex;
SearchMemory& Memory() {
    static SearchMemory memory;
    return memory;
}

} // namespace

bool SearchForcedWinMasks(const ForcedWinQuery& query, PossibleMoves* record) {
    if (record != nullptr) {
        record->Clear();
    }
    std::lock_guard lock(g_memoryMutex);
    Searcher searcher(Memory(), query.cancel);
    return searcher.Root(query.me, query.opp, query.depth, record);
}

std::uint64_t ForcedWinNodes() {
    return Searcher::g_nodes.load();
}

ForcedWinMemoryStats ForcedWinMemory() {
    std::lock_guard lock(g_memoryMutex);
    const SearchMemory::Stats s = Memory().GetStats();
    return {s.probes, s.hits, s.entries, s.bytes};
}

void ForgetForcedWinAnswers() {
    std::lock_guard lock(g_memoryMutex);
    Memory().Clear();
}

} // namespace qubrixel
