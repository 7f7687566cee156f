// SPDX-License-Identifier: MIT
// What the book's two tools share: the start position from the command line.
#pragma once

#include "board/BoardText.h"
#include "solver/Masks.h"

#include <bit>
#include <optional>
#include <string>

namespace qubrixel::booktool {

struct Start {
    solver::Mask opener = 0;
    solver::Mask other = 0;
};

// A board of '1' (the opener's marks), '2' and '.', the opener to move: as many marks each.
inline std::optional<Start> ParseStart(const std::string& text, std::string& error) {
    const auto board = ParseBoard(text);
    if (!board) {
        error = "the board must be 64 characters '.', '1' or '2'";
        return std::nullopt;
    }
    const solver::BoardMasks m = solver::MasksOf(*board);
    if (solver::Count(m.player1) != solver::Count(m.player2)) {
        error = "the opener ('1') must be to move: as many '1' as '2'";
        return std::nullopt;
    }
    if (solver::HasFourInLine(m.player1) || solver::HasFourInLine(m.player2)) {
        error = "the game on that board is over";
        return std::nullopt;
    }
    return Start{m.player1, m.player2};
}

} // namespace qubrixel::booktool
