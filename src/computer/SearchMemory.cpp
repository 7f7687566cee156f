// SPDX-License-Identifier: MIT
#include "computer/SearchMemory.h"

namespace qubrixel {

// Grows, fills and empties the hash table that the inline Find probes. Sizes are powers of two, so
// mask_ wraps an index, and Keep makes room before it inserts, so a free slot is left to end each
// probe. From 16384 slots the table doubles once it holds 8192 entries.
SearchMemory::SearchMemory() {
    Resize(FirstBits);
}

void SearchMemory::Resize(int bits) {
    std::vector<Entry> old;
    old.swap(slots_);
    slots_.assign(std::size_t{1} << bits, Entry{});
    mask_ = slots_.size() - 1;
    bits_ = bits;
    entries_ = 0;
    // The slot depends on mask_, so entries are placed anew after it changes, and Insert counts
    // them again from zero.
    for (const Entry& e : old) {
        if (e.depth != 0) {
            Insert(e);
        }
    }
}

void SearchMemory::Insert(const Entry& entry) {
    std::size_t i = Slot(entry.me, entry.opp, entry.depth);
    while (slots_[i].depth != 0) {
        i = (i + 1) & mask_;
    }
    slots_[i] = entry;
    ++entries_;
}

void SearchMemory::Keep(std::uint64_t me, std::uint64_t opp, int depth, bool win) {
    // Half full at most while growing; three quarters at the ceiling.
    const std::size_t size = slots_.size();
    if (bits_ < MaxBits ? entries_ >= size / 2 : entries_ >= size / 4 * 3) {
        if (bits_ < MaxBits) {
            Resize(bits_ + 1);
        } else {
            Clear();
        }
    }
    Insert({me, opp, static_cast<std::int8_t>(depth), static_cast<std::int8_t>(win ? Win : NoWin)});
}

void SearchMemory::Clear() {
    if (entries_ == 0 && bits_ == FirstBits) {
        return;
    }
    // Emptied first, or Resize would carry the old entries over.
    slots_.clear();
    slots_.shrink_to_fit();
    Resize(FirstBits);
}

// The probe and hit counts survive Clear, which leaves stats_ alone.
SearchMemory::Stats SearchMemory::GetStats() const {
    Stats s = stats_;
    s.entries = entries_;
    s.bytes = slots_.capacity() * sizeof(Entry);
    return s;
}

} // namespace qubrixel
