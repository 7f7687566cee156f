// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"

#include <array>

namespace qubrixel {

// The controls of the main window that the rules read and write, by their design names.
// The window fills every pointer before the rules run; none is ever null afterwards.
struct MainControls {
    WindowControl* Form1 = nullptr;

    PanelControl* panelSquares = nullptr;
    std::array<PanelControl*, 65> Squares{}; // 1..64

    PanelControl* panelMovePlayer1 = nullptr;
    PanelControl* panelMovePlayer2 = nullptr;
    PanelControl* panelName1 = nullptr;
    PanelControl* panelName2 = nullptr;
    PanelControl* panelTimeLeft1 = nullptr;
    PanelControl* panelTimeLeft2 = nullptr;
    PanelControl* panelWinsPlayer1 = nullptr;
    PanelControl* panelWinsPlayer2 = nullptr;

    PanelControl* panelInformation = nullptr;
    ButtonControl* btnStartStop = nullptr;
    ButtonControl* btnQuit = nullptr;
    GroupBoxControl* grpboxSkillLevel = nullptr;
    ScrollBarControl* ScrollBarSkillLevel = nullptr;
    PanelControl* panelNumberOfMoves = nullptr;
    PanelControl* panelDraws = nullptr;
    TabSetControl* tabsetGameMode = nullptr;

    MenuItemControl* menuMode = nullptr;
    MenuItemControl* HumanvsHuman1 = nullptr;
    MenuItemControl* HumanvsComputer1 = nullptr;
    MenuItemControl* ComputervsComputer1 = nullptr;
    MenuItemControl* menuExit = nullptr;
    MenuItemControl* menuInstallgame = nullptr;
    MenuItemControl* menuUninstallgame = nullptr;
    MenuItemControl* menuCopygame = nullptr;
    MenuItemControl* menuChangeParameters = nullptr;
    MenuItemControl* menuInstructions = nullptr;
    MenuItemControl* menuWinningPatterns = nullptr;
    MenuItemControl* menuAbout = nullptr;
    // Beyond the design: the View menu of the windows that follow the game.
    MenuItemControl* menuCube = nullptr;
    MenuItemControl* menuMoveRecord = nullptr;
    MenuItemControl* menuPuzzles = nullptr;
};

} // namespace qubrixel
