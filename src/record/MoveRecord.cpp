// SPDX-License-Identifier: MIT
#include "record/MoveRecord.h"

#include "board/BoardText.h"

namespace qubrixel {

std::string MoveRecord::MoveLine(std::size_t index) const {
    return std::to_string(index + 1) + "  " +
           game_.names[static_cast<std::size_t>(game_.PlayerOf(index))] + "  " +
           CellDigits(game_.moves.at(index));
}

void MoveRecord::ShowOpened(const SavedGame& game) {
    game_ = game;
    hint_.clear();
}

void MoveRecord::Begin(const SavedGame& header) {
    game_ = header;
    game_.moves.clear();
    game_.result.clear();
    hint_.clear();
}

void MoveRecord::AddMove(int player, int cell) {
    // The first move names who opened: the flow decides it before the first turn.
    if (game_.moves.empty()) {
        game_.firstPlayer = player;
    }
    game_.moves.push_back(cell);
    hint_.clear();
}

void MoveRecord::End(const std::string& result) {
    // A game ends once: Stop Demo in the pause after a won or drawn game says "Demo stopped",
    // but that game's result stays its own, the one a saved game must hold.
    if (game_.result.empty()) {
        game_.result = result;
    }
    hint_.clear();
}

void MoveRecord::TakeBack(int count) {
    for (int i = 0; i < count && !game_.moves.empty(); ++i) {
        game_.moves.pop_back();
    }
    hint_.clear();
}

} // namespace qubrixel
