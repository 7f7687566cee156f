// SPDX-License-Identifier: MIT
#include "game/GameContext.h"

#include "game/TimeBase.h"

#include "settings/ModeParameters.h"
#include "settings/SettingsFile.h"

namespace qubrixel {

namespace {

// Gives the main window's rules their shared state and answers questions about it from the current
// settings. Names and colours are looked up through Params() on each call, so nothing here has to
// be refreshed when a setting changes. These defaults stand in for colour texts that cannot be
// read.
const ModeParameters kDefaultParameters{};

// A colour text that is not a number shows as the default of its field.
Color ColorOf(const std::string& text, const std::string& defaultText) {
    // Falls back twice: to the field's default text, then to 0 if that is no number either.
    return ColorFromText(text, ColorFromText(defaultText, 0));
}

} // namespace

GameContext::GameContext(MainControls& c, GameServices s)
    : controls(c), services(s), players(s.time) {}

ModeParameters& GameContext::Params() {
    return services.settings.Parameters;
}

const std::string& GameContext::PlayerName(int player) {
    // The player number is the index itself, with no shift, and the result refers into the
    // settings rather than to a copy.
    return Params().PlayerName[static_cast<std::size_t>(player)];
}

Color GameContext::ColorFont(int player) {
    const auto p = static_cast<std::size_t>(player);
    return ColorOf(Params().ColorFont[p], kDefaultParameters.ColorFont[p]);
}

Color GameContext::ColorBack(int player) {
    const auto p = static_cast<std::size_t>(player);
    return ColorOf(Params().ColorBack[p], kDefaultParameters.ColorBack[p]);
}

Color GameContext::StatusColorFont() {
    return ColorOf(Params().StatusColorFont, kDefaultParameters.StatusColorFont);
}

Color GameContext::StatusColorBack() {
    return ColorOf(Params().StatusColorBack, kDefaultParameters.StatusColorBack);
}

StartupServices GameContext::Startup() {
    return {services.module, services.commandLine, services.drives, services.boxes,
            services.time.Pump()};
}

MaintenanceItems GameContext::Maintenance() {
    // The menu pointers are dereferenced here, so they must be set before the first call.
    return {*controls.menuInstallgame, *controls.menuUninstallgame, *controls.menuCopygame};
}

} // namespace qubrixel
