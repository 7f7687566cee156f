// SPDX-License-Identifier: MIT
#include "board/CellEntry.h"

#include "board/BoardText.h"

namespace qubrixel {

// Judges one key from the waiting digit and the board and keeps no state, so the caller holds the
// first digit and passes it in with the second key.
CellEntryStep TypeCellKey(int first, char key, const Board& board) {
    using Kind = CellEntryStep::Kind;
    if (key < '0' || key > '9') {
        // A key that shows nothing is not named.
        return {Kind::Refused, 0,
                key > ' ' && key < 127 ? std::string(1, key) + " is not a digit" : "not a digit"};
    }
    if (first < 0) {
        if (key > '6') {
            return {Kind::Refused, 0, std::string("no square begins with ") + key};
        }
        return {Kind::Waiting, 0, {}};
    }
    const int cell = 10 * first + (key - '0');
    // 6 then '5' gives 65 and 0 then '0' gives 0; both must stop here, before IsEmpty indexes
    // CellOwner unchecked.
    if (cell < 1 || cell > CellCount) {
        return {Kind::Refused, 0,
                std::string{static_cast<char>('0' + first), key} + " is not a square"};
    }
    if (!board.IsEmpty(cell)) {
        return {Kind::Refused, 0, CellDigits(cell) + " is taken"};
    }
    return {Kind::Cell, cell, {}};
}

} // namespace qubrixel
