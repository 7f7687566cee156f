// SPDX-License-Identifier: MIT
#include "computer/MoveDecision.h"

namespace qubrixel {

// Turns a decision into one line of text chosen by its tactic, with the argument or the cell
// filled in where the wording has room for it.
std::string TacticTrace(const MoveDecision& decision) {
    const std::string arg = std::to_string(decision.argument);
    switch (decision.tactic) {
    case TacticKind::WillWin:
        return "I will now win";
    case TacticKind::WillBlock:
        return "I will block you";
    case TacticKind::WinIn:
        return "*** I win in " + arg;
    case TacticKind::BlockWinIn:
        return "*** Block win in " + arg;
    case TacticKind::BlockInSlice:
        // Here the argument picks the wording and is not printed: 3 gives the 1-1-1 text, 2 the
        // 1-1 text.
        return decision.argument >= 3 ? "Block 3 in Slice(1-1-1)" : "Block 3 in Slice(1-1)";
    case TacticKind::Computer211:
        return "Computer 2_1_1 Threshold = " + arg;
    case TacticKind::Block211:
        return "Block 2_1_1 Threshold = " + arg;
    case TacticKind::GeneralMove:
        return "General move. Threshold = " + arg;
    case TacticKind::RandomMove:
        // Leaving the switch for the final return also gives a text to a value that matches no
        // case.
        break;
    }
    return "Random move : (" + std::to_string(decision.cell) + ")";
}

} // namespace qubrixel
