// SPDX-License-Identifier: MIT
#pragma once

#include "record/SavedGame.h"

#include <string>

namespace qubrixel {

// The game the move record window shows: the moves of the game running or last played, as
// they are played, its result, and the hint of the turn; or a game opened from a file. It
// holds a game until the next one begins. The game's rules tell it each step.
class MoveRecord {
public:
    const SavedGame& Game() const { return game_; }
    // "3  PLAYER #1  22": the move's number, its player's name and its cell as two digits.
    std::string MoveLine(std::size_t index) const;
    const std::string& HintText() const { return hint_; }
    // The game holds at least one move or a result: something to show and to save.
    bool HoldsGame() const { return !game_.moves.empty() || !game_.result.empty(); }
    // A game read from a file takes the place of the one shown.
    void ShowOpened(const SavedGame& game);

    // A game begins with this header (mode, names, levels, first player); no moves yet.
    void Begin(const SavedGame& header);
    void AddMove(int player, int cell);
    void End(const std::string& result);
    void TakeBack(int count);
    void SetHint(const std::string& text) { hint_ = text; }
    void ClearHint() { hint_.clear(); }

private:
    SavedGame game_;
    std::string hint_;
};

} // namespace qubrixel
