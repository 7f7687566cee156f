// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleEntry.h"

#include "board/CellEntry.h"

#include <utility>

namespace qubrixel {

// Turns key presses into a cell number, holding at most one pending digit in first_ between calls
// while TypeCellKey judges each key that is not ignored.
PuzzleEntry::Outcome PuzzleEntry::Key(char key, const Board& board) {
    const bool digit = key >= '0' && key <= '9';
    if (first_ < 0 && !digit) {
        return {};
    }
    const int first = first_;
    // Cleared before the key is judged, so a refusal or a finished cell leaves no digit behind.
    first_ = -1;
    CellEntryStep step = TypeCellKey(first, key, board);
    switch (step.kind) {
    case CellEntryStep::Kind::Waiting:
        first_ = key - '0';
        return {Result::Waiting, 0, {}};
    case CellEntryStep::Kind::Cell:
        return {Result::Cell, step.cell, {}};
    case CellEntryStep::Kind::Refused:
        break;
    }
    return {Result::Refused, 0, std::move(step.reason)};
}

std::string PuzzleEntry::Caption() const {
    return first_ < 0 ? std::string("??") : std::string{static_cast<char>('0' + first_), '?'};
}

} // namespace qubrixel
