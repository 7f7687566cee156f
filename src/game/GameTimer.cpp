// SPDX-License-Identifier: MIT
#include "game/GameTimer.h"

#include "game/BoardDisplay.h"
#include "game/GameContext.h"
#include "game/GameFlow.h"
#include "game/OtherWindows.h"
#include "game/TimeBase.h"
#include "settings/ModeParameters.h"
#include "sound/SoundEvents.h"

namespace qubrixel {

// Each tick refreshes the title and plays a pending sound repeat, then runs either the game's
// clock or, with no game on, the screen saver, and last the blinking. A loss on time leaves early,
// so that tick does no blinking.
void GameTimer::TimerTick() {
    GameState& s = g_.state;
    TimeBase& time = g_.services.time;
    g_.controls.Form1->SetCaption("Qubrixel   " + time.LongTimeText());

    if (g_.services.sound.RepeatPending()) {
        g_.services.sound.PlayNextFromList();
    }

    if (s.GameInProgress) {
        // A running game counts as activity at every tick, so the saver's delay starts at the
        // game's last tick, however long ago the last move was.
        s.LastActivityTime = time.Now();
        const int left = g_.players.TimeLeftNow(s.CurrentPlayer);
        if (left == 0) {
            LoseOnTime();
            return;
        }
        g_.listeners.ClockShown(s.CurrentPlayer, left);
    } else if (g_.Params().ScreenDelay != 0) {
        // ScreenDelay is in minutes: 5 brings the saver up after 300 idle seconds. At 0 this whole
        // branch is skipped, stepping included.
        if (s.ScreenSaverShowing) {
            s.LastActivityTime = time.Now();
            g_.services.windows.StepScreenSaver();
        } else if (time.SecondsSince(s.LastActivityTime) >= g_.Params().ScreenDelay * 60) {
            s.ScreenSaverShowing = true;
            // Counted from here too: dismissed before the next tick, it still stays away for
            // a full delay.
            s.LastActivityTime = time.Now();
            g_.services.windows.ShowScreenSaver();
        }
    }
    Blink();
}

void GameTimer::LoseOnTime() {
    const int loser = g_.state.CurrentPlayer;
    // Players are 1 and 2, so 3 - 1 gives 2 and 3 - 2 gives 1.
    const int winner = 3 - loser;
    // Decided: the ticks that run beneath a sound's error box must not end it again.
    g_.state.GameInProgress = false;
    g_.services.sound.BeepIfEnabled();
    const std::string result = g_.PlayerName(loser) + " loses on time";
    display_.ShowAlert(result);
    g_.listeners.GameEnded(result);
    g_.Mode().AddWin(winner);
    g_.services.sound.PlaySoundEvent(winner == 1 ? SoundTime1 : SoundTime2);
    flow_.EndGame();
}

void GameTimer::Blink() {
    GameState& s = g_.state;
    if (s.WonLine != 0) {
        for (const auto cell : LineCells[static_cast<std::size_t>(s.WonLine)]) {
            display_.ToggleSquare(cell);
        }
    }
    // WonLine and LastMoveCell should not both be set for a cell of the line: toggled twice in one
    // tick, it would seem to stand still.
    if (s.LastMoveCell != 0) {
        display_.ToggleSquare(s.LastMoveCell);
    }

    PanelControl& information = *g_.controls.panelInformation;
    const Color statusFont = g_.StatusColorFont();
    if (s.FlashInformation) {
        g_.controls.Form1->Flash(true);
        // Alternates between the font and the background colour, so the words vanish every other
        // tick; once flashing stops, the other branch restores the font colour.
        information.SetFontColor(
            information.FontColor() == g_.StatusColorBack() ? statusFont : g_.StatusColorBack());
    } else {
        g_.controls.Form1->Flash(false);
        information.SetFontColor(statusFont);
    }

    // The "??" or digit-and-"?" of the player to move blinks between its colour and black.
    for (int player = 1; player <= 2; ++player) {
        PanelControl& panel = g_.MovePanel(player);
        const Color color = g_.ColorFont(player);
        const std::string caption = panel.Caption();
        // The size test guards caption[1], as a panel may be empty. When the "?" goes or the game
        // ends, the branch below puts a panel left black back to its colour.
        if (caption.size() >= 2 && caption[1] == '?' && s.GameInProgress) {
            panel.SetFontColor(panel.FontColor() == color ? Colors::Black : color);
        } else if (panel.FontColor() != color) {
            panel.SetFontColor(color);
        }
    }
}

} // namespace qubrixel
