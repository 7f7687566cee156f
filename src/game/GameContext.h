// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "game/GameListener.h"
#include "game/GameMode.h"
#include "game/GameServices.h"
#include "game/GameState.h"
#include "game/MainControls.h"
#include "game/Players.h"
#include "record/Replay.h"
#include "setup/StartupFileChecks.h"

#include <array>
#include <string>

namespace qubrixel {

struct ModeParameters;

// The state the units of the main window's rules share: its controls, its services, the
// game state, the board, the three modes and the players.
struct GameContext {
    GameContext(MainControls& c, GameServices s);

    MainControls& controls;
    GameServices services;
    GameState state;
    Board board;
    std::array<TGameMode, 3> modes;
    TPlayers players;
    // The windows beside the main one that follow the game.
    GameListeners listeners;
    // Whether the board shows a replay of the recorded game.
    Replay replay;
    // Counts games started; a flow that waited compares it to know its game is still the one
    // running (a new game can start nested inside a wait).
    unsigned gameSerial = 0;

    ModeParameters& Params();
    const std::string& PlayerName(int player);
    Color ColorFont(int player);
    Color ColorBack(int player);
    Color StatusColorFont();
    Color StatusColorBack();
    TGameMode& Mode() { return modes[static_cast<std::size_t>(state.CurrentMode)]; }
    // For the start-up checks and the drive rules.
    StartupServices Startup();
    MaintenanceItems Maintenance();
    PanelControl& MovePanel(int player) {
        return *players.MovePanels[static_cast<std::size_t>(player)];
    }
};

} // namespace qubrixel
