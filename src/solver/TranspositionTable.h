// SPDX-License-Identifier: MIT
#pragma once

#include "solver/Masks.h"

#include <cstdint>
#include <vector>

namespace qubrixel::solver {

// Proof and disproof numbers by whole canonical form, open addressing that doubles when half
// full and never drops an entry, so a run is the same on every machine.
class TranspositionTable {
public:
    static constexpr std::uint32_t Infinite = 0xffffffffu;

    struct Numbers {
        std::uint32_t pn = 1;
        std::uint32_t dn = 1;
    };

    TranspositionTable();
    const Numbers* Find(Mask a, Mask d) const;
    void Store(Mask a, Mask d, Numbers n);
    std::int64_t Size() const { return count_; }

private:
    struct Slot {
        Mask a = 0;
        Mask d = 0;
        Numbers n{0, 0}; // 0/0 marks a free slot: no position has both numbers 0
    };
    std::size_t IndexOf(Mask a, Mask d) const;
    void Grow();

    std::vector<Slot> slots_;
    std::int64_t count_ = 0;
};

} // namespace qubrixel::solver
