// SPDX-License-Identifier: MIT
#pragma once

#include "computer/SkillLevel.h"
#include "platform/Controls.h"

#include <array>
#include <cstdint>

namespace qubrixel {

constexpr int HumanVsHuman = 0;
constexpr int HumanVsComputer = 1;
constexpr int ComputerVsComputer = 2;

// Score and computer skill levels of one game mode for this run; never saved.
class TGameMode {
public:
    std::array<std::int16_t, 3> Wins{}; // 1..2
    std::int16_t Draws = 0;
    std::array<std::int16_t, 3> SkillLevel{}; // 1..2

    void Init(int index);
    // 1 after an even number of finished games in this mode, else 2.
    int FirstPlayer() const;
    void AddWin(int player);
    void AddDraw();
    void ShowWins(int player);
    void ShowDraws();

    // The panels the scores are shown on; owned by the window.
    PanelControl* panelWinsPlayer1 = nullptr;
    PanelControl* panelWinsPlayer2 = nullptr;
    PanelControl* panelDraws = nullptr;
};

// The two skill levels of the Computer vs Computer mode, which the Debug window shows and sets
// whatever mode is selected. Made from the three modes, which must outlive it.
class DemoSkillLevels {
public:
    // Implicit: the modes are all it needs.
    DemoSkillLevels(std::array<TGameMode, 3>& modes) : modes_(modes) {} // NOLINT
    std::int16_t Level(int player) const {
        return modes_[ComputerVsComputer].SkillLevel[static_cast<std::size_t>(player)];
    }
    void SetLevel(int player, std::int16_t level) {
        modes_[ComputerVsComputer].SkillLevel[static_cast<std::size_t>(player)] = level;
    }

private:
    std::array<TGameMode, 3>& modes_;
};

} // namespace qubrixel
