// SPDX-License-Identifier: MIT
#pragma once

#include "board/SavedGame.h"
#include "game/GameListener.h"

#include <functional>
#include <string>

namespace qubrixel {

// The game the move record window shows: the moves of the game running or last played, as
// they are played, its result, and the hint of the turn; or a game opened from a file. It
// holds a game until the next one begins.
class MoveRecord : public GameListener {
public:
    // header gives the mode, names, skill levels and first player of a game as it begins.
    explicit MoveRecord(std::function<SavedGame()> header) : header_(std::move(header)) {}

    const SavedGame& Game() const { return game_; }
    // "3  PLAYER #1  22": the move's number, its player's name and its cell as two digits.
    std::string MoveLine(std::size_t index) const;
    const std::string& HintText() const { return hint_; }
    // The game holds at least one move or a result: something to show and to save.
    bool HoldsGame() const { return !game_.moves.empty() || !game_.result.empty(); }
    // A game read from a file takes the place of the one shown.
    void ShowOpened(const SavedGame& game);
    // Called after every change the window shows.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    void GameBegun() override;
    void MoveMade(int player, int cell) override;
    void GameEnded(const std::string& result) override;
    void MovesTakenBack(int count) override;
    void HintGiven(const std::string& text) override;
    void TurnBegun(int player) override;

private:
    void Changed();

    std::function<SavedGame()> header_;
    std::function<void()> onChange_;
    SavedGame game_;
    std::string hint_;
};

} // namespace qubrixel
