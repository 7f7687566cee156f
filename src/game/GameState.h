// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// The state of the main window's game, shared by the flow, the timer and the display.
struct GameState {
    int CurrentMode = 1;
    int CurrentPlayer = 1;
    bool GameInProgress = false;
    bool DemoInProgress = false;
    int MoveCount = 0;
    int LastMoveCell = 0;
    int WonLine = 0;
    bool FlashInformation = false;
    // The information line's words, without the padding the panel shows them with.
    std::string Information;
    double LastActivityTime = 0.0;
    bool ScreenSaverShowing = false;
    bool DebugMode = false;
    bool OfferInstall = false;
    bool FirstShowDone = false;
    // While the first-show steps run (their waits handle messages), the window's commands
    // are ignored: a game started then would be cut by the mode switch that follows.
    bool FirstShowRunning = false;
    bool ClosingDown = false;
};

} // namespace qubrixel
