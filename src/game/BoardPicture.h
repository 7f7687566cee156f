// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "platform/Controls.h"

#include <array>
#include <cstdint>

namespace qubrixel {

// What the main board shows at one moment, copied out of the game: another view of the
// board is drawn from this alone, so it never reads the game while it paints.
struct BoardPicture {
    std::array<std::int16_t, CellCount + 1> owner{}; // 1..64, the board's owner codes
    std::array<Color, CellCount + 1> color{};        // what each square shows
    std::array<bool, CellCount + 1> raised{};        // its bevel: a taken square blinks by it
    std::array<Color, 3> playerColor{};              // 1..2, the colour of their squares
    int lastMove = 0;
    int wonLine = 0;
    int hint = 0; // the cell of the hint shown, 0 for none

    bool operator==(const BoardPicture&) const = default;
};

} // namespace qubrixel
