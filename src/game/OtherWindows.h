// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// The windows other than the main one, as the rules reach them: the dialogs of the menu,
// the start-up windows, the screen saver and the debug trace. The forms carry them out;
// the modal ones return when their window has closed.
class OtherWindows {
public:
    virtual ~OtherWindows() = default;

    // Menu commands.
    virtual void ShowInstallGame() = 0;
    virtual void ShowUninstallGame() = 0;
    virtual void ShowCopyGame() = 0;
    virtual void ShowParameters() = 0;
    // The help viewer on the contents page of the named help file; a name without a
    // directory is looked for beside the executable. A missing file changes nothing here.
    virtual void ShowInstructions(const std::string& helpFileName) = 0;
    virtual void ShowWinningPatterns() = 0;
    virtual void ShowAbout() = 0;
    // The cube window beside the main one: opened, or raised when it is open.
    virtual void ShowCube() = 0;
    // The move record window beside the main one: opened, or raised when it is open.
    virtual void ShowMoveRecord() = 0;
    // The puzzles window, modal, with a board of its own; the main board is not touched.
    virtual void ShowPuzzles() = 0;

    // Start-up: the About box as a splash, shown without being modal.
    virtual void ShowAboutSplash() = 0;
    virtual void FreeAboutSplash() = 0;

    // The screen saver, created hidden at start-up and kept.
    virtual void ShowScreenSaver() = 0;
    virtual void StepScreenSaver() = 0;

    // The debug trace window: opened at start-up in debug mode, freed with the main window.
    virtual void OpenDebugWindow() = 0;
    virtual void FreeDebugWindow() = 0;
    // Both do nothing while the debug window is not open.
    virtual void ClearDebugTrace() = 0;
    virtual void DebugTrace(const std::string& line) = 0;
};

} // namespace qubrixel
