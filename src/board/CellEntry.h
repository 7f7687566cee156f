// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <string>

namespace qubrixel {

// One key typed toward a cell's two-digit number, the rule of every board that takes typed
// cells: a first digit 0 to 6 waits, 7 to 9 is refused; a second digit naming a free cell 01
// to 64 plays it; anything else is refused, with the reason a screen reader says.
struct CellEntryStep {
    enum class Kind { Waiting, Refused, Cell };
    Kind kind = Kind::Refused;
    int cell = 0;
    std::string reason; // of a refusal: "22 is taken", "65 is not a square", ...
};

// first: the digit waiting, or -1 when none is.
CellEntryStep TypeCellKey(int first, char key, const Board& board);

} // namespace qubrixel
