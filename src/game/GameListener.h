// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace qubrixel {

// What happens in the main window's game, for the windows beside it (the cube, the move
// record, the screen reader's announcements). The rules call it on the user-interface thread
// once a step is done; a listener only reads the game (MainGame's queries) and never calls
// back into the flow from here: the flow goes on after the call.
class GameListener {
public:
    virtual ~GameListener() = default;

    // A game begins (New Game, or the demonstration's next game); the board is reset.
    virtual void GameBegun() {}
    // A move is on the board: its square, the line sums, #MOVES and the move panel.
    virtual void MoveMade(int /*player*/, int /*cell*/) {}
    // The player's turn has begun: the information line shows name + "'s move".
    virtual void TurnBegun(int /*player*/) {}
    // A typed key or cell the board refused; it has beeped. The reason in a player's words
    // ("22 is taken", "65 is not a square"), empty where there is none to give.
    virtual void EntryRefused(const std::string& /*reason*/) {}
    // The game is decided or stopped, in the information line's words ("PLAYER #1 wins",
    // "Game Is A Draw", name + " forfeits game", name + " loses on time", "Demo stopped").
    virtual void GameEnded(const std::string& /*result*/) {}
    // The game is over and its controls are released (New Game, the menus): between games.
    virtual void ControlsReleased() {}
    // A mode is selected: its parameters are applied and "Press NEW GAME to begin" is shown.
    virtual void ModeSelected(int /*mode*/) {}
    // A square's looks changed: its owner colour or its bevel (a move, a reset, a blink, the
    // patterns viewer's line).
    virtual void SquaresChanged() {}
    // Moves were taken back; the board is as it was before them.
    virtual void MovesTakenBack(int /*count*/) {}
    // A hint is ready for the player to move, in the words the move record shows.
    virtual void HintGiven(const std::string& /*text*/) {}
    // A tick during a game: the clock of the player to move, in seconds, as its panel shows.
    virtual void ClockShown(int /*player*/, int /*seconds*/) {}
};

// The listeners of one game, called in the order they were added. A listener removes
// itself before it is destroyed.
class GameListeners final : public GameListener {
public:
    void Add(GameListener& listener) { list_.push_back(&listener); }
    void Remove(GameListener& listener) { std::erase(list_, &listener); }

    void GameBegun() override {
        Each([](GameListener& l) { l.GameBegun(); });
    }
    void MoveMade(int player, int cell) override {
        Each([&](GameListener& l) { l.MoveMade(player, cell); });
    }
    void TurnBegun(int player) override {
        Each([&](GameListener& l) { l.TurnBegun(player); });
    }
    void EntryRefused(const std::string& reason) override {
        Each([&](GameListener& l) { l.EntryRefused(reason); });
    }
    void GameEnded(const std::string& result) override {
        Each([&](GameListener& l) { l.GameEnded(result); });
    }
    void ControlsReleased() override {
        Each([](GameListener& l) { l.ControlsReleased(); });
    }
    void ModeSelected(int mode) override {
        Each([&](GameListener& l) { l.ModeSelected(mode); });
    }
    void SquaresChanged() override {
        Each([](GameListener& l) { l.SquaresChanged(); });
    }
    void MovesTakenBack(int count) override {
        Each([&](GameListener& l) { l.MovesTakenBack(count); });
    }
    void HintGiven(const std::string& text) override {
        Each([&](GameListener& l) { l.HintGiven(text); });
    }
    void ClockShown(int player, int seconds) override {
        Each([&](GameListener& l) { l.ClockShown(player, seconds); });
    }

private:
    // A copy: a listener may remove itself while it is called.
    template <typename F> void Each(F call) {
        const std::vector<GameListener*> now = list_;
        for (GameListener* l : now) {
            if (std::find(list_.begin(), list_.end(), l) != list_.end()) {
                call(*l);
            }
        }
    }

    std::vector<GameListener*> list_;
};

} // namespace qubrixel
