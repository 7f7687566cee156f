// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"
#include "settings/ModeParameters.h"

#include <array>
#include <cstdint>
#include <string>

namespace qubrixel {

// The range of one spin edit of the Parameters dialog.
struct SpinRange {
    int min = 0;
    int max = 0;
};
constexpr SpinRange TimeLimitRange{1, 99};
constexpr SpinRange DelayMovesRange{0, 9};
constexpr SpinRange DelayGamesRange{5, 60};
constexpr SpinRange ScreenDelayRange{0, 10};

// value brought to the nearer end of range: what a spin edit shows, and what is stored,
// so a typed 0 or 70000 never reaches the file as an instant loss or a wrapped number.
std::int16_t Clamped(long long value, SpinRange range);

// The colour of a sample panel of the Parameters dialog: Panel1, Panel2, Panel3.
struct SampleColors {
    Color font = 0;
    Color back = 0;
};

// What the Parameters dialog edits, as its controls hold it. Per-player arrays are 1..2;
// the sample panels are 0..2 (player 1, player 2, the information line).
struct ParameterEdits {
    std::array<std::string, 3> name;
    std::array<int, 3> timeLimit{0, 0, 0};
    int delayMoves = 0;
    int delayGames = 0;
    int screenDelay = 0;
    bool soundBeep = false;
    bool soundMedia = false;
    std::array<SampleColors, 3> samples;
};

// The controls as the dialog shows the record: numbers within their ranges, each colour text
// converted, a text that is no decimal number shown as that field's default.
ParameterEdits ShownParameterEdits(const ModeParameters& parameters);

// OK: the controls copied into the record, numbers within their ranges, colours as decimal
// texts, names as typed (an empty name stays empty). The sound entries are left alone.
void StoreParameterEdits(const ParameterEdits& edits, ModeParameters& parameters);

// The decimal text of a colour, at most 8 characters.
std::string ColorText(Color color);

// "Human vs Human parameters", ... by mode.
std::string ParametersCaption(int mode);

// Which controls the dialog shows in a mode.
struct ParametersVisibility {
    bool timeLimit1 = false;
    bool timeLimit2 = false;
    bool delays = false;
};
ParametersVisibility ParametersVisibleIn(int mode);

} // namespace qubrixel
