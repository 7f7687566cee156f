// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qubrixel::solver {

// The opener's moves where the run-time rule would not find them itself, keyed by the
// 64-bit key of the position's canonical form (opener's marks first), the move in canonical
// cells. A book is complete only for the leaf search it was built with, so it names it.
//
// File: "QUBRIXEL-BOOK" and a version byte, then (little-endian) the threat search's node cap
// (u32), the entry count (u32), a 64-bit FNV-1a checksum of the entries, then the entries
// sorted by key, strictly ascending: key (u64), cell (u8, 1..64).
class PerfectBook {
public:
    struct Entry {
        std::uint64_t key = 0;
        int cell = 0;
    };

    PerfectBook() = default;
    PerfectBook(std::uint32_t leafNodeCap, std::vector<Entry> entries);

    std::uint32_t LeafNodeCap() const { return leafNodeCap_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::optional<int> Find(std::uint64_t key) const;

    std::vector<std::uint8_t> Serialize() const;

    static constexpr std::size_t MaxBytes = 64 * 1024;

private:
    std::uint32_t leafNodeCap_ = 5000;
    std::vector<Entry> entries_;
};

struct BookParse {
    std::optional<PerfectBook> book;
    std::string error; // why the buffer was refused
};

// Refuses a damaged, truncated or oversized buffer with a reason.
BookParse ParseBook(std::span<const std::uint8_t> bytes);

} // namespace qubrixel::solver
