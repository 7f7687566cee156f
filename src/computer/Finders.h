// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <array>
#include <string_view>
#include <vector>

namespace qubrixel {

// The finder behind each tactic, run without its gate for a player as "me".
enum class Finder {
    WillWin,
    WillBlock,
    WinIn2,
    WinIn3,
    WinIn4,
    WinIn5,
    WinIn6,
    WinIn7,
    WinIn8,
    BlockWinIn2,
    BlockWinIn3,
    BlockWinIn4,
    BlockWinIn5,
    Slice111, // the slice block's first pass alone
    Slice11,  // its second pass alone, whatever the first finds
    Computer211,
    Block211,
    General5,
    General3,
};

inline constexpr std::array AllFinders = {
    Finder::WillWin,     Finder::WillBlock,   Finder::WinIn2,      Finder::WinIn3,
    Finder::WinIn4,      Finder::WinIn5,      Finder::WinIn6,      Finder::WinIn7,
    Finder::WinIn8,      Finder::BlockWinIn2, Finder::BlockWinIn3, Finder::BlockWinIn4,
    Finder::BlockWinIn5, Finder::Slice111,    Finder::Slice11,     Finder::Computer211,
    Finder::Block211,    Finder::General5,    Finder::General3,
};

std::string_view FinderName(Finder finder);

struct FinderResult {
    bool found = false;
    std::vector<int> moves; // PossibleMoves after the finder, in order
    bool operator==(const FinderResult&) const = default;
};

// Runs the finder on a copy of board; board itself is never changed.
FinderResult RunFinder(const Board& board, int me, Finder finder);

} // namespace qubrixel
