// SPDX-License-Identifier: MIT
#include "game/ModeSwitch.h"

#include "game/BoardDisplay.h"
#include "game/GameContext.h"
#include "game/TimeBase.h"
#include "settings/ModeParameters.h"
#include "settings/SettingsFile.h"
#include "sound/SoundEvents.h"

#include <string>

namespace qubrixel {

// Brings the window into a game mode: the tab's index becomes the current mode, its parameters are
// loaded, and colours, names, scores, clocks and the skill bar are shown again before the board is
// cleared. A menu choice first moves the tab and then takes the same path, so the mode number is
// read from the tab control alone. The skill bar works the other way and writes its position back
// into the current mode.
void ModeSwitch::ApplyColors() {
    MainControls& c = g_.controls;
    const std::array<PanelControl*, 4> player1{c.panelMovePlayer1, c.panelName1, c.panelTimeLeft1,
                                               c.panelWinsPlayer1};
    const std::array<PanelControl*, 4> player2{c.panelMovePlayer2, c.panelName2, c.panelTimeLeft2,
                                               c.panelWinsPlayer2};
    for (PanelControl* panel : player1) {
        panel->SetFontColor(g_.ColorFont(1));
    }
    for (PanelControl* panel : player2) {
        panel->SetFontColor(g_.ColorFont(2));
    }
    c.panelInformation->SetFontColor(g_.StatusColorFont());
    for (PanelControl* panel : player1) {
        panel->SetColor(g_.ColorBack(1));
    }
    for (PanelControl* panel : player2) {
        panel->SetColor(g_.ColorBack(2));
    }
    c.panelInformation->SetColor(g_.StatusColorBack());
}

// The mode number and its parameters are set before anything is shown, because the colours, names,
// scores and time limits that follow are those of the selected mode. Run in another order, the
// panels would show the mode just left.
void ModeSwitch::tabsetGameModeClick() {
    GameState& s = g_.state;
    MainControls& c = g_.controls;
    s.LastActivityTime = g_.services.time.Now();
    g_.services.sound.StopSound();
    s.CurrentMode = c.tabsetGameMode->TabIndex();
    g_.services.settings.SelectModeParameters(s.CurrentMode);
    ApplyColors();

    c.panelName1->SetCaption(g_.PlayerName(1));
    g_.Mode().ShowWins(1);
    c.panelName2->SetCaption(g_.PlayerName(2));
    g_.Mode().ShowWins(2);
    g_.Mode().ShowDraws();
    g_.players.ResetClocks(g_.Params().TimeLimit);

    if (s.CurrentMode == HumanVsComputer) {
        c.grpboxSkillLevel->SetVisible(true);
        c.ScrollBarSkillLevel->SetVisible(true);
        // The maximum goes in before the position, so the level is set against the range it
        // belongs to.
        c.ScrollBarSkillLevel->SetMax(MaxSkillLevel);
        c.ScrollBarSkillLevel->SetPosition(g_.Mode().SkillLevel[2]);
        // The change handler runs only when the position moved; the caption must show the
        // level either way.
        c.grpboxSkillLevel->SetCaption("SKILL LEVEL=" +
                                       std::to_string(c.ScrollBarSkillLevel->Position()));
    } else {
        c.grpboxSkillLevel->SetVisible(false);
        c.ScrollBarSkillLevel->SetVisible(false);
    }

    display_.ResetBoard();
    display_.ShowAlert("Press NEW GAME to begin");
    g_.listeners.ModeSelected(s.CurrentMode);
    g_.services.time.Pause(1);
    g_.services.sound.PlaySoundEvent(SoundIntro);
}

void ModeSwitch::ScrollBarSkillLevelChange() {
    const int position = g_.controls.ScrollBarSkillLevel->Position();
    // Slot 2 is also the one a switch to Human vs Computer puts back on the bar.
    g_.Mode().SkillLevel[2] = static_cast<std::int16_t>(position);
    g_.controls.grpboxSkillLevel->SetCaption("SKILL LEVEL=" + std::to_string(position));
}

void ModeSwitch::SelectModeFromMenu(int mode) {
    g_.controls.tabsetGameMode->SetTabIndex(mode);
    // Called outright, so the reload does not depend on the tab index having changed.
    tabsetGameModeClick();
}

} // namespace qubrixel
