// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qubrixel {

// Answers of the forced-win search by position (both players' marks) and depth. Exact
// keys, so a hit is always right. Open addressing that doubles as it fills, up to a fixed
// ceiling; a full table at the ceiling starts over, since nothing in it can go stale.
class SearchMemory {
public:
    static constexpr int Unknown = 0;
    static constexpr int NoWin = 1;
    static constexpr int Win = 2;

    static constexpr int FirstBits = 14;
    static constexpr int MaxBits = 20; // 24 MiB of slots; 36 MiB while doubling into it

    struct Stats {
        std::uint64_t probes = 0;
        std::uint64_t hits = 0;
        std::size_t entries = 0;
        std::size_t bytes = 0;
    };

    SearchMemory();

    int Find(std::uint64_t me, std::uint64_t opp, int depth) {
        ++stats_.probes;
        for (std::size_t i = Slot(me, opp, depth);; i = (i + 1) & mask_) {
            const Entry& e = slots_[i];
            if (e.depth == 0) {
                return Unknown;
            }
            if (e.me == me && e.opp == opp && e.depth == depth) {
                ++stats_.hits;
                return e.answer;
            }
        }
    }
    void Prefetch(std::uint64_t me, std::uint64_t opp, int depth) const {
        __builtin_prefetch(&slots_[Slot(me, opp, depth)]);
    }
    // Only for a position and depth that Find does not know.
    void Keep(std::uint64_t me, std::uint64_t opp, int depth, bool win);
    void Clear();
    Stats GetStats() const;

private:
    struct Entry {
        std::uint64_t me = 0;
        std::uint64_t opp = 0;
        std::int8_t depth = 0; // 0: a free slot
        std::int8_t answer = Unknown;
    };

    std::size_t Slot(std::uint64_t me, std::uint64_t opp, int depth) const {
        std::uint64_t h = me * 0x9E3779B97F4A7C15ull ^
                          (opp + static_cast<std::uint64_t>(depth)) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h) & mask_;
    }
    void Resize(int bits);
    void Insert(const Entry& entry);

    std::vector<Entry> slots_;
    std::size_t mask_ = 0;
    int bits_ = 0;
    std::size_t entries_ = 0;
    Stats stats_;
};

} // namespace qubrixel
