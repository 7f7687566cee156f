// SPDX-License-Identifier: MIT
#include "game/Players.h"

#include "game/TimeBase.h"

#include <cstdio>

namespace qubrixel {

// Keeps both players' clocks in seconds and writes them to the bound panels as text, 125 becoming
// "2:05". A turn's start is stamped by StartClock, and the time left is worked out from that stamp
// on request.
std::string FormatTime(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%2.2d", seconds / 60, seconds % 60);
    return text;
}

void TPlayers::BindPanels(PanelControl* timeLeft1, PanelControl* timeLeft2, PanelControl* move1,
                          PanelControl* move2) {
    // Players are numbered 1 and 2, so slot 0 stays null.
    TimePanels = {nullptr, timeLeft1, timeLeft2};
    MovePanels = {nullptr, move1, move2};
}

void TPlayers::ResetClocks(const std::array<std::int16_t, 3>& timeLimitMinutes) {
    for (int player = 1; player <= 2; ++player) {
        TimeLeft[player] = std::int32_t{timeLimitMinutes[player]} * 60;
        ShowTime(player, TimeLeft[player]);
    }
}

void TPlayers::StartClock(int player) {
    TurnStart[player] = time_.Now();
}

void TPlayers::SetTimeLeft(int player, int seconds) {
    TimeLeft[player] = seconds;
}

int TPlayers::TimeLeftNow(int player) {
    // With 300 stored and 20 seconds gone this gives 280, yet TimeLeft stays 300, so repeated
    // calls don't deduct the same seconds twice.
    int r = TimeLeft[player] - time_.SecondsSince(TurnStart[player]);
    if (r < 0) {
        r = 0;
    }
    ShowTime(player, r);
    return r;
}

void TPlayers::ShowTime(int player, int seconds) {
    ShownTime[static_cast<std::size_t>(player)] = seconds;
    if (TimePanels[player] != nullptr) {
        TimePanels[player]->SetCaption(FormatTime(seconds));
    }
}

} // namespace qubrixel
