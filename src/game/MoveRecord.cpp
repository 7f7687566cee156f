// SPDX-License-Identifier: MIT
#include "game/MoveRecord.h"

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
    Changed();
}

void MoveRecord::GameBegun() {
    game_ = header_();
    game_.moves.clear();
    game_.result.clear();
    hint_.clear();
    Changed();
}

void MoveRecord::MoveMade(int player, int cell) {
    // The first move names who opened: the flow decides it before the first turn.
    if (game_.moves.empty()) {
        game_.firstPlayer = player;
    }
    game_.moves.push_back(cell);
    hint_.clear();
    Changed();
}

void MoveRecord::GameEnded(const std::string& result) {
    game_.result = result;
    hint_.clear();
    Changed();
}

void MoveRecord::MovesTakenBack(int count) {
    for (int i = 0; i < count && !game_.moves.empty(); ++i) {
        game_.moves.pop_back();
    }
    hint_.clear();
    Changed();
}

void MoveRecord::HintGiven(const std::string& text) {
    hint_ = text;
    Changed();
}

void MoveRecord::TurnBegun(int /*player*/) {
    // A hint belongs to the turn it was asked in.
    if (!hint_.empty()) {
        hint_.clear();
        Changed();
    }
}

void MoveRecord::Changed() {
    if (onChange_) {
        onChange_();
    }
}

} // namespace qubrixel
