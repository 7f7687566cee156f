// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qubrixel {

// The ten sound entries of a mode, in their stored order.
enum SoundSlot : int {
    SoundIntro = 0,
    SoundDraw = 1,
    SoundMove1 = 2,
    SoundMove2 = 3,
    SoundForce1 = 4,
    SoundForce2 = 5,
    SoundTime1 = 6,
    SoundTime2 = 7,
    SoundForfeit1 = 8,
    SoundForfeit2 = 9,
};
constexpr int SoundSlotCount = 10;

// The parameters of the selected game mode, as last loaded from the settings file.
// Per-player arrays are indexed 1..2. Colours stay texts until they are applied.
struct ModeParameters {
    std::array<std::string, 3> PlayerName;
    std::array<std::int16_t, 3> TimeLimit{0, 5, 5};
    std::array<std::string, 3> ColorFont{"", "255", "16711680"};
    std::array<std::string, 3> ColorBack{"", "0", "0"};
    std::string StatusColorFont = "0";
    std::string StatusColorBack = "65535";
    bool SoundBeep = true;
    bool SoundMedia = false;
    std::int16_t ScreenDelay = 0;
    std::int16_t DelayMoves = 3;
    std::int16_t DelayGames = 5;
    std::array<std::string, SoundSlotCount> SoundFile{"(none)", "(none)", "(none)", "(none)",
                                                      "(none)", "(none)", "(none)", "(none)",
                                                      "(none)", "(none)"};
};

} // namespace qubrixel
