// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <string>

namespace qubrixel {

// A cell typed as two digits on the puzzle board, with the main board's rules: a first digit
// 0 to 6 waits (shown as "3?"), 7 to 9 is refused, a second digit completing a free cell 01
// to 64 plays it, anything else is refused and clears the first digit. Other keys count only
// while a first digit waits, so Tab and the access keys still work in the window.
class PuzzleEntry {
public:
    enum class Result { Ignored, Waiting, Refused, Cell };
    struct Outcome {
        Result result = Result::Ignored;
        int cell = 0;
        std::string reason; // of a refusal, in the main board's words ("22 is taken")
    };

    Outcome Key(char key, const Board& board);
    void Clear() { first_ = -1; }
    // "??" with no digit waiting, else the digit and "?".
    std::string Caption() const;

private:
    int first_ = -1;
};

} // namespace qubrixel
