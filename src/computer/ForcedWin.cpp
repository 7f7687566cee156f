// SPDX-License-Identifier: MIT
#include "computer/ForcedWin.h"

#include "game/Board.h"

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

struct Tables {
    std::array<Mask, LineCount> line{}; // lines in ascending number
    std::array<std::array<std::int8_t, MaxLinesPerCell>, CellCount + 1> cellLines{};
    std::array<std::int8_t, CellCount + 1> cellLineCount{};
};

const Tables& T() {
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
    static constexpr int Bits = 20;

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

// The lines of a node: the searcher's twos (two own marks, nothing else) with their empty
// cells, and the cells the opponent may not be forced onto (the empty cells of the
// opponent's twos, where a block would make the opponent's three).
struct Node {
    std::array<Mask, LineCount> twos{};
    int twoCount = 0;
    Mask barred = 0;
};

inline void Survey(Mask me, Mask opp, Node& n) {
    const Tables& t = T();
    const Mask empty = ~(me | opp);
    n.twoCount = 0;
    n.barred = 0;
    for (int l = 0; l < LineCount; ++l) {
        const Mask line = t.line[l];
        const Mask mine = line & me;
        const Mask theirs = line & opp;
        if (theirs == 0) {
            if (std::popcount(mine) == 2) {
                n.twos[n.twoCount++] = line;
            }
        } else if (mine == 0 && std::popcount(theirs) == 2) {
            n.barred |= line & empty;
        }
    }
}

inline bool HasFork(Mask me, Mask opp) {
    const Tables& t = T();
    const Mask empty = ~(me | opp);
    Mask once = 0;
    Mask twice = 0;
    for (int l = 0; l < LineCount; ++l) {
        const Mask line = t.line[l];
        if ((line & opp) == 0 && std::popcount(line & me) == 2) {
            const Mask e = line & empty;
            twice |= once & e;
            once |= e;
        }
    }
    return twice != 0;
}

// Whether the position after mine (own) and reply (forced block) has a fork, from the
// node's twos: those untouched by both cells stay twos, and single-mark lines through mine
// that miss reply become twos.
inline bool ForkAfter(const Node& n, Mask me, Mask opp, int mine, int reply) {
    const Tables& t = T();
    const Mask placed = Bit(mine) | Bit(reply);
    const Mask empty = ~(me | opp | placed);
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
        if ((line & (opp | Bit(reply))) == 0 && std::popcount(line & me) == 1) {
            const Mask e = line & empty;
            twice |= once & e;
            once |= e;
        }
    }
    return twice != 0;
}

class Searcher {
public:
    Searcher(Memory& memory, const std::atomic<bool>* cancel) : memory_(memory), cancel_(cancel) {}
    ~Searcher() { g_nodes += nodes_; }
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }

    // Every pair tried in the plain order; record lists each mine that wins.
    bool Root(Mask me, Mask opp, int depth, PossibleMoves* record) {
        if (depth <= 2) {
            return Fork(me, opp, record);
        }
        Node n;
        Survey(me, opp, n);
        bool result = false;
        for (int i = 0; i < n.twoCount; ++i) {
            const Mask e = n.twos[i] & ~(me | opp);
            const int a = std::countr_zero(e) + 1;
            const int b = 64 - std::countl_zero(e);
            for (const auto& [mine, reply] : {std::pair{a, b}, std::pair{b, a}}) {
                if ((n.barred & Bit(reply)) != 0) {
                    continue;
                }
                if (Child(n, me, opp, mine, reply, depth - 1)) {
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
    bool Fork(Mask me, Mask opp, PossibleMoves* record) const {
        if (record == nullptr) {
            return HasFork(me, opp);
        }
        const Tables& t = T();
        const Mask empty = ~(me | opp);
        std::array<int, CellCount + 1> count{};
        for (int l = 0; l < LineCount; ++l) {
            const Mask line = t.line[l];
            if ((line & opp) == 0 && std::popcount(line & me) == 2) {
                for (Mask e = line & empty; e != 0; e &= e - 1) {
                    ++count[std::countr_zero(e) + 1];
                }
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

    bool Child(const Node& n, Mask me, Mask opp, int mine, int reply, int depth) {
        if (depth == 2) {
            ++nodes_;
            return ForkAfter(n, me, opp, mine, reply);
        }
        return Inner(me | Bit(mine), opp | Bit(reply), depth);
    }

    bool Inner(Mask me, Mask opp, int depth) {
        ++nodes_;
        if (const int known = memory_.Find(me, opp, depth); known != 0) {
            return known == 2;
        }
        if (Cancelled()) {
            return false;
        }
        Node n;
        Survey(me, opp, n);
        bool win = false;
        for (int i = 0; i < n.twoCount && !win; ++i) {
            const Mask e = n.twos[i] & ~(me | opp);
            const int a = std::countr_zero(e) + 1;
            const int b = 64 - std::countl_zero(e);
            win = ((n.barred & Bit(b)) == 0 && Child(n, me, opp, a, b, depth - 1)) ||
                  ((n.barred & Bit(a)) == 0 && Child(n, me, opp, b, a, depth - 1));
        }
        if (Cancelled()) {
            return false; // unfinished: not remembered
        }
        memory_.Keep(me, opp, depth, win);
        return win;
    }

    Memory& memory_;
    const std::atomic<bool>* cancel_;
    std::uint64_t nodes_ = 0;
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

} // namespace qubrixel
