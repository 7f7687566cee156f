// SPDX-License-Identifier: MIT
#include "solver/TranspositionTable.h"

#include "solver/Symmetry.h"

namespace qubrixel::solver {

// Stores numbers by position with linear probing; the slot count stays a power of two, so a mask
// wraps the index. Probing ends because Store keeps at least half the slots free. A pointer from
// Find lasts only until a Store that grows the table.
TranspositionTable::TranspositionTable() : slots_(1 << 16) {}

std::size_t TranspositionTable::IndexOf(Mask a, Mask d) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(CanonicalKey(a, d)) & mask;
    while (true) {
        const Slot& s = slots_[i];
        if ((s.n.pn == 0 && s.n.dn == 0) || (s.a == a && s.d == d)) {
            return i;
        }
        i = (i + 1) & mask;
    }
}

const TranspositionTable::Numbers* TranspositionTable::Find(Mask a, Mask d) const {
    const Slot& s = slots_[IndexOf(a, d)];
    return s.n.pn == 0 && s.n.dn == 0 ? nullptr : &s.n;
}

void TranspositionTable::Store(Mask a, Mask d, Numbers n) {
    Slot& s = slots_[IndexOf(a, d)];
    if (s.n.pn == 0 && s.n.dn == 0) {
        ++count_;
        s.a = a;
        s.d = d;
        s.n = n;
        // With 65536 slots, the 32769th entry triggers growth. It comes last because Grow leaves s
        // dangling.
        if (2 * count_ > static_cast<std::int64_t>(slots_.size())) {
            Grow();
        }
        return;
    }
    s.n = n;
}

void TranspositionTable::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    // Swapped first, so IndexOf probes the larger array.
    old.swap(slots_);
    for (const Slot& s : old) {
        if (!(s.n.pn == 0 && s.n.dn == 0)) {
            slots_[IndexOf(s.a, s.d)] = s;
        }
    }
}

} // namespace qubrixel::solver
