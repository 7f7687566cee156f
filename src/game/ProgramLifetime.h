// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace qubrixel {

struct GameContext;
class ModeSwitch;
class Timer;

// The start and the end of the program around its games: the first-show steps, the
// 500 ms timer, Quit and Exit, a close asked for by the window manager, and the close.
class ProgramLifetime {
public:
    ProgramLifetime(GameContext& context, ModeSwitch& modes) : g_(context), modes_(modes) {}

    void SetTimer(std::unique_ptr<Timer> timer);
    Timer& Timer1() { return *timer_; }

    // Once, after the main window is first on screen: start-up checks, install offer,
    // splash, debug window, the switch to Human vs Computer and the timer's start.
    void FirstShow();
    // Quit and Exit: only between games, after a second's pause, the window closes.
    void Quit();
    // A close the program did not ask for: refused while a game runs or Exit is disabled,
    // otherwise ended as Exit ends it.
    void CloseRequest();
    // The window's close handler: the timer stops and the debug window goes.
    void FormClose();

private:
    GameContext& g_;
    ModeSwitch& modes_;
    std::unique_ptr<Timer> timer_;
};

} // namespace qubrixel
