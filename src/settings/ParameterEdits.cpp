// SPDX-License-Identifier: MIT
#include "settings/ParameterEdits.h"

#include "platform/FileNames.h"
#include "settings/SettingsFile.h"

#include <algorithm>

namespace qubrixel {
namespace {

// Converts between the stored mode record and the plain values the Parameters dialog works with,
// and picks the dialog's caption and visible controls by mode. ShownParameterEdits and
// StoreParameterEdits are the two directions: both pass numbers through Clamped, while colours go
// from text to number and back. No file is touched here, so stored edits stay in the record until
// it is saved.
constexpr std::size_t ColorTextLength = 8;

// A colour text as a colour, with the default field's own colour where it is no number.
Color Shown(const std::string& text, const std::string& fallbackText) {
    // The inner call converts the default's text first; black is used only when that text is no
    // number either.
    return ColorFromText(text, ColorFromText(fallbackText, Colors::Black));
}

} // namespace

std::int16_t Clamped(long long value, SpinRange range) {
    return static_cast<std::int16_t>(std::clamp<long long>(value, range.min, range.max));
}

ParameterEdits ShownParameterEdits(const ModeParameters& m) {
    const ModeParameters defaults{};
    ParameterEdits e;
    for (int p = 1; p <= 2; ++p) {
        e.name[p] = m.PlayerName[p];
        e.timeLimit[p] = Clamped(m.TimeLimit[p], TimeLimitRange);
        e.samples[p - 1] = {Shown(m.ColorFont[p], defaults.ColorFont[p]),
                            Shown(m.ColorBack[p], defaults.ColorBack[p])};
    }
    e.samples[2] = {Shown(m.StatusColorFont, defaults.StatusColorFont),
                    Shown(m.StatusColorBack, defaults.StatusColorBack)};
    e.delayMoves = Clamped(m.DelayMoves, DelayMovesRange);
    e.delayGames = Clamped(m.DelayGames, DelayGamesRange);
    e.screenDelay = Clamped(m.ScreenDelay, ScreenDelayRange);
    e.soundBeep = m.SoundBeep;
    e.soundMedia = m.SoundMedia;
    return e;
}

void StoreParameterEdits(const ParameterEdits& e, ModeParameters& m) {
    m.DelayMoves = Clamped(e.delayMoves, DelayMovesRange);
    m.DelayGames = Clamped(e.delayGames, DelayGamesRange);
    m.SoundBeep = e.soundBeep;
    m.SoundMedia = e.soundMedia;
    m.ScreenDelay = Clamped(e.screenDelay, ScreenDelayRange);
    for (int p = 1; p <= 2; ++p) {
        // A text that was no number is replaced here by the colour shown for it: "red" as player
        // 2's font shows as 16711680 and is stored as "16711680".
        m.ColorFont[p] = ColorText(e.samples[p - 1].font);
        m.ColorBack[p] = ColorText(e.samples[p - 1].back);
    }
    m.StatusColorFont = ColorText(e.samples[2].font);
    m.StatusColorBack = ColorText(e.samples[2].back);
    for (int p = 1; p <= 2; ++p) {
        m.PlayerName[p] = e.name[p];
        m.TimeLimit[p] = Clamped(e.timeLimit[p], TimeLimitRange);
    }
}

std::string ColorText(Color color) {
    // Eight digits are enough for a 24-bit colour, whose largest value is 16777215.
    return CutText(std::to_string(color), ColorTextLength);
}

std::string ParametersCaption(int mode) {
    switch (mode) {
    case 0:
        return "Human vs Human parameters";
    case 1:
        return "Human vs Computer parameters";
    case 2:
        return "Computer vs Computer parameters";
    default:
        return "";
    }
}

ParametersVisibility ParametersVisibleIn(int mode) {
    // Mode 1 gives true, false, false, so only player 1 has a time limit to edit; an unknown mode
    // shows none of the three.
    return {mode == 0 || mode == 1, mode == 0, mode == 2};
}

} // namespace qubrixel
