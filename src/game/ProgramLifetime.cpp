// SPDX-License-Identifier: MIT
#include "game/ProgramLifetime.h"

#include "game/GameContext.h"
#include "game/ModeSwitch.h"
#include "game/OtherWindows.h"
#include "game/TimeBase.h"
#include "platform/MessageBoxes.h"
#include "platform/MessagePump.h"

namespace qubrixel {

// Takes the program from its first appearance on screen to its close. The timer has to be handed
// over before FirstShow or FormClose runs, since they switch it on and off. Once FormClose has set
// ClosingDown, FirstShow and CloseRequest return without doing anything.
void ProgramLifetime::SetTimer(std::unique_ptr<Timer> timer) {
    timer_ = std::move(timer);
}

void ProgramLifetime::FirstShow() {
    GameState& state = g_.state;
    // The steps below open dialogs, which handle messages, so a second call can arrive before the
    // first has finished; FirstShowRunning turns it away.
    if (state.FirstShowDone || state.FirstShowRunning || state.ClosingDown) {
        return;
    }
    state.FirstShowRunning = true;
    StartupFileChecks(g_.Startup(), g_.Maintenance(), state.DebugMode, state.OfferInstall);
    if (state.OfferInstall && g_.services.boxes.Confirm("Install on hard disk")) {
        g_.services.windows.ShowInstallGame();
        // Whatever happened in the dialog; the remaining steps still run first.
        g_.services.time.Pump().RequestQuit();
    }
    g_.services.windows.ShowAboutSplash();
    g_.services.time.Pause(3);
    g_.services.windows.FreeAboutSplash();
    if (state.DebugMode) {
        g_.services.windows.OpenDebugWindow();
    }
    g_.controls.tabsetGameMode->SetTabIndex(1);
    modes_.tabsetGameModeClick();
    // Ticks start only after a mode is loaded and the start-up windows are done.
    timer_->SetEnabled(true);
    state.FirstShowDone = true;
    state.FirstShowRunning = false;
}

void ProgramLifetime::Quit() {
    MainControls& c = g_.controls;
    c.btnQuit->SetEnabled(false);
    c.btnStartStop->SetEnabled(false);
    c.menuExit->SetEnabled(false);
    g_.services.time.Pause(1);
    c.Form1->Close();
}

void ProgramLifetime::CloseRequest() {
    // Quit disables menuExit before its pause, so a request arriving during that second does not
    // start Quit again.
    if (g_.state.ClosingDown || g_.state.GameInProgress || !g_.controls.menuExit->Enabled()) {
        return;
    }
    Quit();
}

void ProgramLifetime::FormClose() {
    timer_->SetEnabled(false);
    if (g_.state.DebugMode) {
        g_.services.windows.FreeDebugWindow();
    }
    g_.state.ClosingDown = true;
}

} // namespace qubrixel
