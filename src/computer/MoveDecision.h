// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

enum class TacticKind {
    WillWin,
    WillBlock,
    WinIn,
    BlockWinIn,
    BlockInSlice,
    Computer211,
    Block211,
    GeneralMove,
    RandomMove,
};

// A decided move as data: the cell and the step that chose it. The argument is the step's
// depth or threshold; for the slice block the number of lines its pass asked of a cell (3,
// then 2); 0 where the tactic takes none.
struct MoveDecision {
    int cell = 0;
    TacticKind tactic = TacticKind::RandomMove;
    int argument = 0;
};

// The deciding step's trace line, as the debug trace shows it: "I will block you",
// "*** I win in 3", "Random move : (17)" (the random move's names its cell).
std::string TacticTrace(const MoveDecision& decision);

} // namespace qubrixel
