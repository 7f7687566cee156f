// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

struct GameContext;
class BoardDisplay;

// What the user steers between games: the mode tabs and menu and the skill bar.
class ModeSwitch {
public:
    ModeSwitch(GameContext& context, BoardDisplay& display) : g_(context), display_(display) {}

    // Loads the selected tab's mode and shows it afresh with an empty board.
    void tabsetGameModeClick();
    void ScrollBarSkillLevelChange();
    // Also for the mode already selected: that reloads its parameters and clears the board.
    void SelectModeFromMenu(int mode);

private:
    void ApplyColors();

    GameContext& g_;
    BoardDisplay& display_;
};

} // namespace qubrixel
