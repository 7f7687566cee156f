// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameListener.h"
#include "record/MoveRecord.h"
#include "record/Replay.h"

#include <functional>
#include <utility>

namespace qubrixel {

// Writes each step of the main window's game into the move record, and has the board follow
// the new game rather than a replay. Added before any window's listener, so the record is up
// to date when the windows hear of a step.
class RecordFollower final : public GameListener {
public:
    // header gives the mode, names, skill levels and first player of a game as it begins.
    RecordFollower(MoveRecord& record, Replay& replay, std::function<SavedGame()> header)
        : record_(record), replay_(replay), header_(std::move(header)) {}

    void GameBegun() override {
        replay_.Follow();
        record_.Begin(header_());
    }
    void MoveMade(int player, int cell) override { record_.AddMove(player, cell); }
    void GameEnded(const std::string& result) override { record_.End(result); }
    void MovesTakenBack(int count) override { record_.TakeBack(count); }
    void HintGiven(const std::string& text) override { record_.SetHint(text); }
    // A hint belongs to the turn it was asked in.
    void TurnBegun(int /*player*/) override { record_.ClearHint(); }

private:
    MoveRecord& record_;
    Replay& replay_;
    std::function<SavedGame()> header_;
};

} // namespace qubrixel
