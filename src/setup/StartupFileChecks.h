// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"
#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class CommandLine;
class DriveMap;
class MessageBoxes;
class MessagePump;
class ModulePath;

// What the start-up checks read: how and from where the program was started.
struct StartupServices {
    const ModulePath& module;
    const CommandLine& commandLine;
    const DriveMap& drives;
    MessageBoxes& boxes;
    MessagePump& pump;
};

// The three maintenance items of the Game menu that the drive rules decide.
struct MaintenanceItems {
    MenuItemControl& menuInstallgame;
    MenuItemControl& menuUninstallgame;
    MenuItemControl& menuCopygame;
};

// The name the executable must have, in capitals.
std::string RequiredProgramName(PathStyle style = NativePathStyle());

// Once per run, first of the first-show steps: the debug switch, the file-name check (a
// wrong name asks the message loop to end the program once the current steps are done) and
// the drive rules.
void StartupFileChecks(const StartupServices& services, MaintenanceItems items, bool& debugMode,
                       bool& offerInstall, PathStyle style = NativePathStyle());

// From the drive the program runs from: which maintenance items can be used, and whether
// installing is offered. offerInstall is only ever set, never cleared.
void ApplyDriveRules(const StartupServices& services, MaintenanceItems items, bool& offerInstall);

} // namespace qubrixel
