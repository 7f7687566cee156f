// SPDX-License-Identifier: MIT
#include "game/GameFlow.h"

#include "board/Outcome.h"
#include "game/BoardDisplay.h"
#include "game/ComputerTurn.h"
#include "game/GameContext.h"
#include "game/OtherWindows.h"
#include "game/TimeBase.h"
#include "settings/ModeParameters.h"
#include "sound/SoundEvents.h"

#include <string>

namespace qubrixel {

namespace {

SoundSlot ForPlayer(int player, SoundSlot first, SoundSlot second) {
    return player == 1 ? first : second;
}

} // namespace

bool GameFlow::Playing(unsigned serial) const {
    return g_.state.GameInProgress && g_.gameSerial == serial;
}

bool GameFlow::StopDemoAlwaysOpen() {
    // Without a wait between moves or games the demonstration spends nearly all its time in
    // the pauses after its wins: were Stop Demo closed there, every click would meet it closed.
    return g_.state.CurrentMode == ComputerVsComputer && g_.Params().DelayMoves <= 0 &&
           g_.Params().DelayGames <= 0;
}

void GameFlow::NewGameOrForfeit() {
    if (g_.state.GameInProgress || g_.state.DemoInProgress) {
        StopGame();
        return;
    }
    BeginGame();
    const unsigned serial = g_.gameSerial;
    GameState& s = g_.state;
    switch (s.CurrentMode) {
    case HumanVsHuman:
        BeginTurn(s.CurrentPlayer);
        break;
    case HumanVsComputer:
        BeginTurn(s.CurrentPlayer);
        if (s.CurrentPlayer == 2) {
            ComputerMove();
            // The choice handles messages: a loss on time may have ended the game.
            if (!Playing(serial)) {
                return;
            }
            s.CurrentPlayer = 3 - s.CurrentPlayer;
            BeginTurn(s.CurrentPlayer);
        }
        break;
    default:
        RunDemonstration();
        break;
    }
}

void GameFlow::RunDemonstration() {
    GameState& s = g_.state;
    s.DemoInProgress = true;
    for (;;) {
        const unsigned serial = g_.gameSerial;
        for (;;) {
            BeginTurn(s.CurrentPlayer);
            ComputerMove();
            const bool over = !Playing(serial) || CheckWin(s.CurrentPlayer) || CheckDraw();
            if (over) {
                break;
            }
            s.CurrentPlayer = 3 - s.CurrentPlayer;
        }
        // A Stop Demo here releases the controls at once; the loop leaves after the pause,
        // and a game started meanwhile runs nested inside it.
        g_.services.time.Pause(g_.Params().DelayGames);
        if (!s.DemoInProgress) {
            return;
        }
        BeginGame();
    }
}

void GameFlow::StopGame() {
    GameState& s = g_.state;
    switch (s.CurrentMode) {
    case HumanVsHuman: {
        const int winner = 3 - s.CurrentPlayer;
        const std::string result = g_.PlayerName(s.CurrentPlayer) + " forfeits game";
        display_.ShowAlert(result);
        g_.listeners.GameEnded(result);
        g_.Mode().AddWin(winner);
        s.GameInProgress = false; // decided: see CheckWin
        g_.services.sound.PlaySoundEvent(ForPlayer(winner, SoundForfeit1, SoundForfeit2));
        break;
    }
    case HumanVsComputer: {
        // The human forfeits, whoever is to move.
        const std::string result = g_.PlayerName(1) + " forfeits game";
        display_.ShowAlert(result);
        g_.listeners.GameEnded(result);
        g_.Mode().AddWin(2);
        s.GameInProgress = false; // decided: see CheckWin
        g_.services.sound.PlaySoundEvent(SoundForfeit2);
        break;
    }
    default:
        display_.ShowAlert("Demo stopped");
        g_.listeners.GameEnded("Demo stopped");
        s.DemoInProgress = false;
        break;
    }
    g_.services.sound.BeepIfEnabled();
    EndGame();
}

void GameFlow::SetLockedControlsEnabled(bool enabled) {
    MainControls& c = g_.controls;
    for (Control* item :
         {c.menuMode, c.menuExit, c.menuChangeParameters, c.menuInstructions, c.menuWinningPatterns,
          c.menuAbout, c.menuInstallgame, c.menuCube, c.menuMoveRecord, c.menuPuzzles}) {
        item->SetEnabled(enabled);
    }
    c.ScrollBarSkillLevel->SetEnabled(enabled);
    c.btnQuit->SetEnabled(enabled);
}

void GameFlow::BeginGame() {
    MainControls& c = g_.controls;
    SetLockedControlsEnabled(false);
    c.menuUninstallgame->SetEnabled(false);
    c.menuCopygame->SetEnabled(false);
    c.tabsetGameMode->SetEnabled(false);
    c.tabsetGameMode->SetUnselectedTabsDimmed(true);

    g_.services.windows.ClearDebugTrace();
    g_.state.GameInProgress = true;
    ++g_.gameSerial;
    display_.ResetBoard();
    c.btnStartStop->SetEnabled(StopDemoAlwaysOpen());
    c.btnStartStop->SetCaption(g_.state.CurrentMode == ComputerVsComputer ? "&Stop Demo"
                                                                          : "&Forfeit Game");
    g_.players.ResetClocks(g_.Params().TimeLimit);
    g_.state.CurrentPlayer = g_.Mode().FirstPlayer();
    g_.listeners.GameBegun();
}

void GameFlow::BeginTurn(int player) {
    const unsigned serial = g_.gameSerial;
    display_.ShowInformation(g_.PlayerName(player) + "'s move");
    // Stamped before the sound: ticks run beneath a sound's error box and must count this
    // turn, not the time since the player's previous one.
    g_.players.StartClock(player);
    g_.services.sound.PlaySoundEvent(ForPlayer(player, SoundMove1, SoundMove2));
    // Beneath that box the game may have been lost on time: no input for an ended game.
    if (!Playing(serial)) {
        return;
    }
    g_.MovePanel(g_.state.CurrentPlayer).SetCaption("??");
    display_.EnableBoardInput(player);
    g_.listeners.TurnBegun(player);
}

void GameFlow::MakeMove(int cell, int player) {
    const int left = g_.players.TimeLeftNow(player);
    g_.players.SetTimeLeft(player, left);

    display_.ShowMoves(g_.state.MoveCount + 1, cell, player);
    g_.controls.btnStartStop->SetEnabled(true);
    display_.PlaceMark(cell, player);
    display_.LowerOccupiedSquares();
    g_.listeners.MoveMade(player, cell);
}

bool GameFlow::CheckWin(int player) {
    const int line = LineWonBy(g_.board, player);
    if (line == 0) {
        return false;
    }
    const std::string result = g_.PlayerName(player) + " wins";
    display_.ShowAlert(result);
    g_.listeners.GameEnded(result);
    g_.Mode().AddWin(player);
    // Decided before the sound: ticks run beneath a sound's error box, and the mover's
    // clock must not end this game a second time on time.
    g_.state.GameInProgress = false;
    g_.services.sound.PlaySoundEvent(ForPlayer(player, SoundForce1, SoundForce2));
    g_.services.sound.BeepIfEnabled();
    const bool stopOpen = StopDemoAlwaysOpen();
    const unsigned serial = g_.gameSerial;
    g_.controls.btnStartStop->SetEnabled(stopOpen);
    g_.services.time.Pause(3);
    if (stopOpen && (!g_.state.DemoInProgress || g_.gameSerial != serial)) {
        // Stopped during the pause, which released the controls: what follows may be
        // another game or mode, which the rest of this win must not touch.
        return true;
    }
    g_.controls.btnStartStop->SetEnabled(true);
    g_.state.LastMoveCell = 0;
    display_.LowerOccupiedSquares();
    g_.state.WonLine = line;
    EndGame();
    return true;
}

bool GameFlow::CheckDraw() {
    if (!NoLineOpen(g_.board)) {
        return false;
    }
    display_.ShowAlert("Game Is A Draw");
    g_.listeners.GameEnded("Game Is A Draw");
    g_.services.sound.BeepIfEnabled();
    g_.Mode().AddDraw();
    g_.state.GameInProgress = false; // decided: see CheckWin
    g_.services.sound.PlaySoundEvent(SoundDraw);
    EndGame();
    return true;
}

void GameFlow::ComputerMove() {
    const unsigned serial = g_.gameSerial;
    const auto playing = [this, serial] { return Playing(serial); };
    g_.controls.Form1->SetHourglassCursor(true);
    if (g_.state.MoveCount != 0) {
        const int delay = g_.state.CurrentMode == HumanVsComputer ? 1 : g_.Params().DelayMoves;
        g_.services.time.PauseWhileGame(delay, playing);
    }
    // btnStartStop stays enabled: the choice never touches the live board, and a forfeit or
    // Stop Demo must be answered during the longest search.
    std::optional<int> cell;
    if (playing()) {
        cell = computer_.Choose(playing);
    }
    g_.controls.Form1->SetHourglassCursor(false);
    if (cell && playing()) {
        MakeMove(*cell, g_.state.CurrentPlayer);
    }
}

void GameFlow::EndGame() {
    display_.DisableBoardInput();
    g_.state.GameInProgress = false;
    if (g_.state.DemoInProgress) {
        return;
    }
    MainControls& c = g_.controls;
    c.btnStartStop->SetCaption("&New Game");
    // A game lost on time before its first move would leave the button disabled for good.
    c.btnStartStop->SetEnabled(true);
    c.btnStartStop->SetFocus();
    SetLockedControlsEnabled(true);
    ApplyDriveRules(g_.Startup(), g_.Maintenance(), g_.state.OfferInstall);
    c.tabsetGameMode->SetUnselectedTabsDimmed(false);
    c.tabsetGameMode->SetEnabled(true);
    g_.listeners.ControlsReleased();
}

void GameFlow::SquareClick(int cell) {
    GameState& s = g_.state;
    // Only a move on an empty square during a human turn; anything else would corrupt the
    // line sums.
    if (!s.GameInProgress || cell < 1 || cell > CellCount || !g_.board.IsEmpty(cell) ||
        !g_.controls.panelSquares->Enabled()) {
        return;
    }
    const unsigned serial = g_.gameSerial;
    display_.DisableBoardInput();
    MakeMove(cell, s.CurrentPlayer);
    if (CheckWin(s.CurrentPlayer) || CheckDraw()) {
        return;
    }
    s.CurrentPlayer = 3 - s.CurrentPlayer;
    BeginTurn(s.CurrentPlayer);
    if (s.CurrentMode != HumanVsComputer) {
        return;
    }
    ComputerMove();
    if (!Playing(serial)) {
        return;
    }
    if (CheckWin(s.CurrentPlayer) || CheckDraw()) {
        return;
    }
    s.CurrentPlayer = 3 - s.CurrentPlayer;
    BeginTurn(s.CurrentPlayer);
}

} // namespace qubrixel
