// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace qubrixel {

// The candidate cells of the last tactic, in the order they were added; a cell that
// qualifies several times appears several times and is drawn that much more often.
// Fixed room for the worst case: the slice block can add each of a slice's 16 cells once
// per slice (18 * 16); the searches add at most two per line.
class PossibleMoves {
public:
    static constexpr int Capacity = 18 * 16;

    void Clear() { count_ = 0; }
    void Add(int cell) {
        if (count_ < Capacity) {
            entry_[count_++] = static_cast<std::int8_t>(cell);
        }
    }
    int Count() const { return count_; }
    // Entries count from 1, as the draw does.
    int Entry(int i) const { return entry_[i - 1]; }
    const std::int8_t* begin() const { return entry_.data(); }
    const std::int8_t* end() const { return entry_.data() + count_; }

private:
    std::array<std::int8_t, Capacity> entry_{};
    int count_ = 0;
};

} // namespace qubrixel
