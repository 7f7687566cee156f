// SPDX-License-Identifier: MIT
#include "computer/SearchMemory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qubrixel {
namespace {

// Distinct disjoint mark sets for key i.
std::uint64_t Me(std::uint64_t i) {
    // Bit 0 is set in each result and i sits above it, so different i give different sets: 1 gives
    // 3, 2 gives 5.
    return (i << 1) | 1;
}
std::uint64_t Opp(std::uint64_t i) {
    // Masking with ~Me(i) keeps the two sets disjoint. It also clears bit 0, so a swapped key
    // starts with an even set and can't equal a kept one, which starts with an odd set.
    return (~Me(i)) & (i * 0x9E3779B97F4A7C15ull);
}

TEST(SearchMemory, KeepsEveryAnswerWhileGrowingAndTellsDepthsApart) {
    SearchMemory memory;
    const std::size_t first = memory.GetStats().bytes;
    const std::uint64_t count = 200000;
    for (std::uint64_t i = 0; i < count; ++i) {
        memory.Keep(Me(i), Opp(i), 5, i % 3 == 0);
    }
    EXPECT_EQ(memory.GetStats().entries, count);
    EXPECT_GT(memory.GetStats().bytes, first);
    for (std::uint64_t i = 0; i < count; ++i) {
        ASSERT_EQ(memory.Find(Me(i), Opp(i), 5),
                  i % 3 == 0 ? SearchMemory::Win : SearchMemory::NoWin)
            << i;
        ASSERT_EQ(memory.Find(Me(i), Opp(i), 6), SearchMemory::Unknown) << i;
        // The same cells with the players swapped are another position.
        ASSERT_EQ(memory.Find(Opp(i), Me(i), 5), SearchMemory::Unknown) << i;
    }
    const SearchMemory::Stats stats = memory.GetStats();
    // Each i is looked up three times and only the depth-5 lookup finds its entry: 600000 probes,
    // 200000 hits.
    EXPECT_EQ(stats.probes, 3 * count);
    EXPECT_EQ(stats.hits, count);
    memory.Clear();
    EXPECT_EQ(memory.GetStats().entries, 0U);
    // Clearing gives the grown table back as well as emptying it.
    EXPECT_EQ(memory.GetStats().bytes, first);
    EXPECT_EQ(memory.Find(Me(1), Opp(1), 5), SearchMemory::Unknown);
}

TEST(SearchMemory, StartsOverAtItsCeilingInsteadOfGrowingPastIt) {
    SearchMemory memory;
    const std::size_t ceiling = std::size_t{1} << SearchMemory::MaxBits;
    const std::uint64_t count = ceiling; // more than three quarters of the largest table
    std::size_t largest = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        memory.Keep(Me(i), Opp(i), 4, true);
        // Sampled after each Keep, since a reading at the end alone could miss an earlier peak.
        largest = std::max(largest, memory.GetStats().bytes);
    }
    EXPECT_LE(largest, std::size_t{24} << 20);
    // As many distinct keys went in as the largest table has slots, so a count below three
    // quarters of that shows entries were dropped on the way.
    EXPECT_LT(memory.GetStats().entries, ceiling / 4 * 3);
    // The last answers kept are still there.
    EXPECT_EQ(memory.Find(Me(count - 1), Opp(count - 1), 4), SearchMemory::Win);
}

} // namespace
} // namespace qubrixel
