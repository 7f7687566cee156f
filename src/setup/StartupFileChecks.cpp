// SPDX-License-Identifier: MIT
#include "setup/StartupFileChecks.h"

#include "platform/CommandLine.h"
#include "platform/DriveMap.h"
#include "platform/MessageBoxes.h"
#include "platform/MessagePump.h"
#include "platform/ProgramPath.h"
#include "setup/DebugSwitch.h"

namespace qubrixel {
namespace {

// Only a to z: the old system's capitalisation left every other character alone.
std::string CapitalizeAsciiLetters(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

} // namespace

// Has to stay in capitals: the check capitalises the real name before comparing, so a small letter
// here could never match.
std::string RequiredProgramName(PathStyle style) {
    return style == PathStyle::Windows ? "QUBRIXEL.EXE" : "QUBRIXEL";
}

void StartupFileChecks(const StartupServices& services, MaintenanceItems items, bool& debugMode,
                       bool& offerInstall, PathStyle style) {
    debugMode = HasDebugSwitch(services.commandLine.Text());
    const std::string programName = FileNamePart(ProgramPath(services.module), style);
    // "Qubrixel.exe" passes on Windows; "QUBRIXEL2.EXE" does not.
    if (CapitalizeAsciiLetters(programName) != RequiredProgramName(style)) {
        services.boxes.Message("Please rename this program to \"" + RequiredProgramName(style) +
                               "\"");
        services.pump.RequestQuit();
    }
    // Runs after a wrong name too, because RequestQuit returns and the current steps still finish.
    ApplyDriveRules(services, items, offerInstall);
}

void ApplyDriveRules(const StartupServices& services, MaintenanceItems items, bool& offerInstall) {
    const std::string drive =
        CapitalizeAsciiLetters(services.drives.DriveOf(ProgramPath(services.module)).substr(0, 1));
    // An empty drive is neither removable nor "C", so all three items stay enabled and nothing is
    // offered.
    const bool removable = drive == "A" || drive == "B";
    if (removable) {
        offerInstall = true;
    }
    // On "A" only installing is enabled; on "C" only uninstalling and copying are; on "D" all
    // three are.
    items.menuUninstallgame.SetEnabled(!removable);
    items.menuCopygame.SetEnabled(!removable);
    items.menuInstallgame.SetEnabled(drive != "C");
}

} // namespace qubrixel
