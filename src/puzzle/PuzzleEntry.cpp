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
            return {Result::Refused, 0, std::string("no square begins with ") + key};
        }
        first_ = key - '0';
        return {Result::Waiting, 0, {}};
    }
    const int first = first_;
    first_ = -1;
    if (!digit) {
        // A key that shows nothing is not named.
        return {Result::Refused, 0,
                key > ' ' && key < 127 ? std::string(1, key) + " is not a digit" : "not a digit"};
    }
    const int cell = 10 * first + (key - '0');
    const std::string digits{static_cast<char>('0' + first), key};
    if (cell < 1 || cell > CellCount) {
        return {Result::Refused, 0, digits + " is not a square"};
    }
    if (!board.IsEmpty(cell)) {
        return {Result::Refused, 0, digits + " is taken"};
    }
    return {Result::Cell, cell, {}};
}

std::string PuzzleEntry::Caption() const {
    return first_ < 0 ? std::string("??") : std::string{static_cast<char>('0' + first_), '?'};
}

} // namespace qubrixel
