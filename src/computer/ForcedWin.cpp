// SPDX-License-Identifier: MIT
#include "computer/ForcedWin.h"

#include "board/Board.h"

#include <array>
#include <bit>
#include <memory>
#include <mutex>

namespace qubrixel {

namespace {

using Mask = std::uint64_t;

constexpr Mask Bit(int cell) {
    return Mask{1} << (cell - 1);
}

// Exactly one or two bits set; plain bit tricks, as a popcount may be a library call.
constexpr bool One(Mask m) {
    return m != 0 && (m & (m - 1)) == 0;
}
constexpr bool Two(Mask m) {
    return m != 0 && One(m & (m - 1));
}

struct Tables {
    std::array<Mask, LineCount> line{}; // lines in ascending number
    std::array<std::array<std::int8_t, MaxLinesPerCell>, CellCount + 1> cellLines{};
    std::array<std::int8_t, CellCount + 1> cellLineCount{};
};

const Tables& BuildTables() {
    static const Tables tables = [] {
        Tables t;
        for (int l = 1; l <= LineCount; ++l) {
            for (const auto cell : LineCells[l]) {
                t.line[l - 1] |= Bit(cell);
            }
        }
        const auto& cl = CellLinesTable();
        for (int cell = 1; cell <= CellCount; ++cell) {
            t.cellLineCount[cell] = static_cast<std::int8_t>(cl.CellLineCount[cell]);
            for (int i = 0; i < cl.CellLineCount[cell]; ++i) {
                t.cellLines[cell][i] = static_cast<std::int8_t>(cl.CellLines[cell][i] - 1);
            }
        }
        return t;
    }();
    return tables;
}

// Answers remembered by position and depth. Exact keys, so a hit is always right; a new
// answer simply replaces whatever shared its slot.
class Memory {
public:
    static constexpr int Bits = 17;

    void Clear() { slots_.fill(Entry{}); }

    // 0 unknown, 1 no win, 2 win.
    int Find(Mask me, Mask opp, int depth) const {
        const Entry& e = slots_[Slot(me, opp, depth)];
        if (e.me == me && e.opp == opp && e.depth == depth) {
            return e.answer;
        }
        return 0;
    }
    void Keep(Mask me, Mask opp, int depth, bool win) {
        slots_[Slot(me, opp, depth)] = {me, opp, static_cast<std::int8_t>(depth),
                                        static_cast<std::int8_t>(win ? 2 : 1)};
    }

private:
    struct Entry {
        Mask me = 0;
        Mask opp = 0;
        std::int8_t depth = 0;
        std::int8_t answer = 0;
    };
    static std::size_t Slot(Mask me, Mask opp, int depth) {
        Mask h =
            me * 0x9E3779B97F4A7C15ull ^ (opp + static_cast<Mask>(depth)) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h & ((Mask{1} << Bits) - 1));
    }
    std::array<Entry, std::size_t{1} << Bits> slots_{};
};

std::mutex g_memoryMutex;
std::unique_ptr<Memory> g_memory;
std::atomic<std::uint64_t> g_nodes{0};

// What a node of the search needs: both players' marks, the searcher's twos (two own
// marks, nothing else), the opponent's twos, and the cells the opponent may not be forced
// onto (the empty cells of the opponent's twos, where a block would make a three).
// A child is derived from its parent through the two changed cells alone.
struct Node {
    Mask me = 0;
    Mask opp = 0;
    Mask barred = 0;
    Mask once = 0;  // empty cells on at least one two
    Mask twice = 0; // empty cells on two or more: forks
    void Cover() {
        const Mask empty = ~(me | opp);
        once = 0;
        twice = 0;
        for (int i = 0; i < twoCount; ++i) {
            const Mask e = twos[i] & empty;
            twice |= once & e;
            once |= e;
        }
    }
    int twoCount = 0;
    int oppTwoCount = 0;
    std::array<Mask, LineCount> twos;
    std::array<Mask, LineCount> oppTwos;
};

// In ascending line order: the order the pairs are tried in at the top.
void Survey(const Tables& t, Mask me, Mask opp, Node& n) {
    n.me = me;
    n.opp = opp;
    n.twoCount = 0;
    n.oppTwoCount = 0;
    n.barred = 0;
    const Mask empty = ~(me | opp);
    for (int l = 0; l < LineCount; ++l) {
        const Mask line = t.line[l];
        const Mask mine = line & me;
        const Mask theirs = line & opp;
        if (theirs == 0) {
            if (Two(mine)) {
                n.twos[n.twoCount++] = line;
            }
        } else if (mine == 0 && Two(theirs)) {
            n.oppTwos[n.oppTwoCount++] = line;
            n.barred |= line & empty;
        }
    }
    n.Cover();
}

// The node after mine (own three) and reply (the forced block).
void Derive(const Tables& t, const Node& parent, int mine, int reply, Node& n) {
    const Mask m = Bit(mine);
    const Mask r = Bit(reply);
    const Mask placed = m | r;
    n.me = parent.me | m;
    n.opp = parent.opp | r;
    const Mask empty = ~(n.me | n.opp);
    // Twos through either cell are gone: three own marks, or dead. Single own marks on a
    // line through mine that reply misses become twos.
    n.twoCount = 0;
    for (int i = 0; i < parent.twoCount; ++i) {
        if ((parent.twos[i] & placed) == 0) {
            n.twos[n.twoCount++] = parent.twos[i];
        }
    }
    for (int i = 0; i < t.cellLineCount[mine]; ++i) {
        const Mask line = t.line[t.cellLines[mine][i]];
        if ((line & n.opp) == 0 && One(line & parent.me)) {
            n.twos[n.twoCount++] = line;
        }
    }
    // Likewise for the opponent, through reply.
    n.oppTwoCount = 0;
    n.barred = 0;
    for (int i = 0; i < parent.oppTwoCount; ++i) {
        if ((parent.oppTwos[i] & placed) == 0) {
            n.oppTwos[n.oppTwoCount++] = parent.oppTwos[i];
            n.barred |= parent.oppTwos[i] & empty;
        }
    }
    for (int i = 0; i < t.cellLineCount[reply]; ++i) {
        const Mask line = t.line[t.cellLines[reply][i]];
        if ((line & n.me) == 0 && One(line & parent.opp)) {
            n.oppTwos[n.oppTwoCount++] = line;
            n.barred |= line & empty;
        }
    }
    n.Cover();
}

bool HasFork(const Node& n) {
    return n.twice != 0;
}

// Whether the position after mine and reply has a fork, without building it.
inline bool ForkAfter(const Tables& t, const Node& n, int mine, int reply) {
    const Mask placed = Bit(mine) | Bit(reply);
    const Mask opp = n.opp | Bit(reply);
    const Mask empty = ~(n.me | n.opp | placed);
    if ((n.twice & placed) == 0) {
        // No other two runs through mine or reply: the twos left are all but the pair's
        // own line, whose only empty cells were these two.
        if (n.twice != 0) {
            return true;
        }
        const Mask others = n.once & empty;
        for (int i = 0; i < t.cellLineCount[mine]; ++i) {
            const Mask line = t.line[t.cellLines[mine][i]];
            if ((line & opp) == 0 && One(line & n.me) && (line & others) != 0) {
                return true;
            }
        }
        return false;
    }
    Mask once = 0;
    Mask twice = 0;
    for (int i = 0; i < n.twoCount; ++i) {
        const Mask line = n.twos[i];
        if ((line & placed) == 0) {
            const Mask e = line & empty;
            twice |= once & e;
            once |= e;
        }
    }
    for (int i = 0; i < t.cellLineCount[mine]; ++i) {
        const Mask line = t.line[t.cellLines[mine][i]];
        if ((line & opp) == 0 && One(line & n.me)) {
            const Mask e = line & empty;
            twice |= once & e;
            once |= e;
        }
    }
    return twice != 0;
}

class Searcher {
public:
    Searcher(Memory& memory, const std::atomic<bool>* cancel)
        : t_(BuildTables()), memory_(memory), cancel_(cancel) {}
    ~Searcher() { g_nodes += nodes_; }
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }

    // Every pair tried in the plain order; record lists each mine that wins.
    bool Root(Mask me, Mask opp, int depth, PossibleMoves* record) {
        Node& n = nodes_at_[0];
        Survey(t_, me, opp, n);
        if (depth <= 2) {
            return Fork(n, record);
        }
        bool result = false;
        for (int i = 0; i < n.twoCount; ++i) {
            const Mask e = n.twos[i] & ~(me | opp);
            const int a = std::countr_zero(e) + 1;
            const int b = 64 - std::countl_zero(e);
            for (const auto& [mine, reply] : {std::pair{a, b}, std::pair{b, a}}) {
                if ((n.barred & Bit(reply)) != 0) {
                    continue;
                }
                if (Child(0, mine, reply, depth - 1)) {
                    result = true;
                    if (record != nullptr) {
                        record->Add(mine);
                    }
                }
                if (Cancelled()) {
                    return false;
                }
            }
        }
        return result;
    }

private:
    static bool Fork(const Node& n, PossibleMoves* record) {
        if (record == nullptr) {
            return HasFork(n);
        }
        const Mask empty = ~(n.me | n.opp);
        std::array<int, CellCount + 1> count{};
        for (int i = 0; i < n.twoCount; ++i) {
            for (Mask e = n.twos[i] & empty; e != 0; e &= e - 1) {
                ++count[std::countr_zero(e) + 1];
            }
        }
        bool result = false;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (count[cell] >= 2) {
                record->Add(cell);
                result = true;
            }
        }
        return result;
    }

    // The pair (mine, reply) played from the node at level; depth is the child's.
    bool Child(int level, int mine, int reply, int depth) {
        ++nodes_;
        const Node& parent = nodes_at_[level];
        if (depth == 2) {
            return ForkAfter(t_, parent, mine, reply);
        }
        const Mask me = parent.me | Bit(mine);
        const Mask opp = parent.opp | Bit(reply);
        if (const int known = memory_.Find(me, opp, depth); known != 0) {
            return known == 2;
        }
        if (Cancelled()) {
            return false;
        }
        Node& n = nodes_at_[level + 1];
        Derive(t_, parent, mine, reply, n);
        const Mask empty = ~(n.me | n.opp);
        bool win = false;
        for (int i = 0; i < n.twoCount && !win; ++i) {
            const Mask e = n.twos[i] & empty;
            const int a = std::countr_zero(e) + 1;
            const int b = 64 - std::countl_zero(e);
            win = ((n.barred & Bit(b)) == 0 && Child(level + 1, a, b, depth - 1)) ||
                  ((n.barred & Bit(a)) == 0 && Child(level + 1, b, a, depth - 1));
        }
        if (Cancelled()) {
            return false; // unfinished: not remembered
        }
        memory_.Keep(me, opp, depth, win);
        return win;
    }

    const Tables& t_;
    Memory& memory_;
    const std::atomic<bool>* cancel_;
    std::uint64_t nodes_ = 0;
    // One node per level of the search: the deepest search used is 8, but any depth works
    // as long as the levels last.
    std::array<Node, 16> nodes_at_;
};

} // namespace

bool SearchForcedWinMasks(const ForcedWinQuery& query, PossibleMoves* record) {
    if (record != nullptr) {
        record->Clear();
    }
    std::lock_guard lock(g_memoryMutex);
    if (!g_memory) {
        g_memory = std::make_unique<Memory>();
    }
    Searcher searcher(*g_memory, query.cancel);
    return searcher.Root(query.me, query.opp, query.depth, record);
}

std::uint64_t ForcedWinNodes() {
    return g_nodes.load();
}

void ForgetForcedWinAnswers() {
    std::lock_guard lock(g_memoryMutex);
    if (g_memory) {
        g_memory->Clear();
    }
}

} // namespace qubrixel
