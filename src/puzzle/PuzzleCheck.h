// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "puzzle/PuzzleFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qubrixel {

// Positions the threat search may visit to settle a puzzle's length: ample for every level
// of the set, so "none shorter" is a search run to its end, never one cut short.
inline constexpr std::int64_t PuzzleThreatNodeCap = 2'000'000;
// Longest sequence looked for; a puzzle must be shorter.
inline constexpr int PuzzleMaxThreats = 20;

struct ThreatLength {
    bool settled = false; // the search ran to its end within the cap
    int threats = 0;      // the shortest forcing sequence's attacker moves; 0: none found
    std::vector<int> sequence;
};

// The shortest forcing threat sequence for the side to move (a win in one counts as none:
// it is no puzzle).
ThreatLength ShortestThreatWin(const Board& board, int toMove,
                               std::int64_t nodeCap = PuzzleThreatNodeCap);

// Replays a sequence without the search: every attacker move blocks the defender's three if
// there is one, makes exactly one three that the next cell blocks, and the last makes two at
// once; so the sequence is forced whatever the search did. Empty when it holds.
std::string ForcingSequenceFault(const Board& board, int attacker,
                                 const std::vector<int>& sequence);

// Empty when the puzzle is what its line says: a legal position whose side to move wins by
// forcing threats, `level` moves long and no shorter.
std::string PuzzleFault(const Puzzle& puzzle);

} // namespace qubrixel
