// SPDX-License-Identifier: MIT
#include "game/GameMode.h"

#include <string>

namespace qubrixel {

// Keeps the score and computer levels of one mode and repaints a score panel whenever its count
// rises. Init resets the numbers but leaves the panels untouched, and a panel that is still null
// is skipped while counting goes on.
void TGameMode::Init(int index) {
    Wins = {0, 0, 0};
    Draws = 0;
    const std::int16_t level = index == ComputerVsComputer ? 11 : 1;
    SkillLevel = {0, level, level};
}

// Wins of 2 and 1 plus 1 draw make 4 finished games, so player 1 starts.
int TGameMode::FirstPlayer() const {
    return (Wins[1] + Wins[2] + Draws) % 2 == 0 ? 1 : 2;
}

void TGameMode::AddWin(int player) {
    Wins[player] = static_cast<std::int16_t>(Wins[player] + 1);
    ShowWins(player);
}

void TGameMode::AddDraw() {
    Draws = static_cast<std::int16_t>(Draws + 1);
    ShowDraws();
}

void TGameMode::ShowWins(int player) {
    if (player == 1) {
        if (panelWinsPlayer1 != nullptr) {
            panelWinsPlayer1->SetCaption(std::to_string(Wins[1]));
        }
    } else if (panelWinsPlayer2 != nullptr) {
        panelWinsPlayer2->SetCaption(std::to_string(Wins[2]));
    }
}

void TGameMode::ShowDraws() {
    if (panelDraws != nullptr) {
        panelDraws->SetCaption(std::to_string(Draws));
    }
}

} // namespace qubrixel
