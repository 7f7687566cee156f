// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"

#include <array>
#include <cstdint>
#include <string>

namespace qubrixel {

class TimeBase;

// "m:ss": minutes without leading zeros, seconds as two digits.
std::string FormatTime(int seconds);

// The two players' clocks and the panels that show their time and their move.
class TPlayers {
public:
    explicit TPlayers(TimeBase& time) : time_(time) {}

    std::array<double, 3> TurnStart{}; // 1..2
    // 1..2, seconds; wider than the minutes, so every limit the settings can hold fits.
    std::array<std::int32_t, 3> TimeLeft{};
    // 1..2, seconds: what the time panels show now.
    std::array<std::int32_t, 3> ShownTime{};
    std::array<PanelControl*, 3> TimePanels{};
    std::array<PanelControl*, 3> MovePanels{};

    void BindPanels(PanelControl* timeLeft1, PanelControl* timeLeft2, PanelControl* move1,
                    PanelControl* move2);
    // Both clocks to the given limits (minutes) and shown.
    void ResetClocks(const std::array<std::int16_t, 3>& timeLimitMinutes);
    void StartClock(int player);
    void SetTimeLeft(int player, int seconds);
    // What the player would have left now, never below 0; shown, not stored.
    int TimeLeftNow(int player);
    void ShowTime(int player, int seconds);

private:
    TimeBase& time_;
};

} // namespace qubrixel
