// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

struct GameContext;
class BoardDisplay;
class GameFlow;

// The 500 ms tick: title clock, sound repeats, the countdown and loss on time, the screen
// saver's trigger, and the blinking of moves, the winning line and the status line.
class GameTimer {
public:
    GameTimer(GameContext& context, BoardDisplay& display, GameFlow& flow)
        : g_(context), display_(display), flow_(flow) {}

    void TimerTick();

private:
    void LoseOnTime();
    void Blink();

    GameContext& g_;
    BoardDisplay& display_;
    GameFlow& flow_;
};

} // namespace qubrixel
