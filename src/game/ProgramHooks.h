// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// Calls the game makes into windows and checks that are not the main window's.
// Each does nothing until its window exists.
class ProgramHooks {
public:
    virtual ~ProgramHooks() = default;
    // Decides again which install, uninstall and copy menu items are available.
    virtual void ApplyDriveRules() {}
    // Empties the debug trace (only in debug mode).
    virtual void ClearDebugTrace() {}
    // Appends one finished trace line (only in debug mode).
    virtual void DebugTrace(const std::string& /*line*/) {}
    virtual void ShowScreenSaver() {}
    virtual void StepScreenSaver() {}
};

} // namespace qubrixel
