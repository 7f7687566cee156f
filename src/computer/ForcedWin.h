// SPDX-License-Identifier: MIT
#pragma once

#include "computer/PossibleMoves.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace qubrixel {

// The forced-win search over bit masks of the two players' marks (bit n-1 for cell n).
// It answers exactly as the plain search over line sums: the same first moves, in the
// same order and number. Inner calls stop at their first win, and positions once
// answered are remembered: the answer depends only on the marks and the depth.
// Deeper searches than this are the plain search's to make.
constexpr int MaxMaskSearchDepth = 16;

struct ForcedWinQuery {
    std::uint64_t me = 0;  // the searching player's marks
    std::uint64_t opp = 0; // the other player's marks
    int depth = 2;         // own moves to the win, 2 or more
    const std::atomic<bool>* cancel = nullptr;
};

// Fills moves (cleared first) when record is set; without it stops at the first win.
// A cancelled search returns false, remembering nothing it had not finished.
bool SearchForcedWinMasks(const ForcedWinQuery& query, PossibleMoves* record);

// Nodes visited since the start of the program: a measure for the benchmark.
std::uint64_t ForcedWinNodes();

// The remembered answers: lookups and hits since the start, entries and bytes now.
struct ForcedWinMemoryStats {
    std::uint64_t probes = 0;
    std::uint64_t hits = 0;
    std::size_t entries = 0;
    std::size_t bytes = 0;
};
ForcedWinMemoryStats ForcedWinMemory();

// Forgets every remembered answer, so a benchmark can time a search from cold. Answers
// never go stale (they depend on nothing but the position), so the program never needs it.
void ForgetForcedWinAnswers();

} // namespace qubrixel
