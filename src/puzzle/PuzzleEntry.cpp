// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleEntry.h"

namespace qubrixel {

PuzzleEntry::Outcome PuzzleEntry::Key(char key, const Board& board) {
    const bool digit = key >= '0' && key <= '9';
    if (first_ < 0) {
        if (!digit) {
            return {};
        }
        if (key > '6') {
            return {Result::Refused, 0};
        }
        first_ = key - '0';
        return {Result::Waiting, 0};
    }
    const int first = first_;
    first_ = -1;
    if (!digit) {
        return {Result::Refused, 0};
    }
    const int cell = 10 * first + (key - '0');
    if (cell >= 1 && cell <= CellCount && board.IsEmpty(cell)) {
        return {Result::Cell, cell};
    }
    return {Result::Refused, 0};
}

std::string PuzzleEntry::Caption() const {
    return first_ < 0 ? std::string("??") : std::string{static_cast<char>('0' + first_), '?'};
}

} // namespace qubrixel
