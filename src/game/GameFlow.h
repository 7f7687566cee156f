// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

struct GameContext;
class BoardDisplay;
class ComputerTurn;

// A game from New Game to its end: turns, moves, win and draw, forfeit, the computer's
// move and the endless demonstration. Waits inside these flows handle messages, so every
// flow checks after a wait that its game is still the one running.
class GameFlow {
public:
    GameFlow(GameContext& context, BoardDisplay& display, ComputerTurn& computer)
        : g_(context), display_(display), computer_(computer) {}

    void NewGameOrForfeit();
    void BeginGame();
    void BeginTurn(int player);
    void MakeMove(int cell, int player);
    bool CheckWin(int player);
    bool CheckDraw();
    void ComputerMove();
    void EndGame();
    // The human move of a clicked or typed cell.
    void SquareClick(int cell);

private:
    void RunDemonstration();
    void StopGame();
    void SetLockedControlsEnabled(bool enabled);
    // Stop Demo stays enabled through the whole demonstration, not only between its waits.
    bool StopDemoAlwaysOpen();
    // The game numbered serial is still in progress.
    bool Playing(unsigned serial) const;

    GameContext& g_;
    BoardDisplay& display_;
    ComputerTurn& computer_;
};

} // namespace qubrixel
