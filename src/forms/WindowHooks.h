// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameMode.h"
#include "game/ProgramHooks.h"

#include <array>
#include <memory>
#include <string>

namespace qubrixel {

class MessageBoxes;
class TextPrinter;
class TfrmDebug;

// The calls of the rules into the other windows, carried out by those windows once they
// exist. Only the debug trace window exists so far; the other hooks keep doing nothing.
class WindowHooks : public ProgramHooks {
public:
    WindowHooks();
    ~WindowHooks() override;

    void ClearDebugTrace() override;
    void DebugTrace(const std::string& line) override;

    // Debug mode only: the trace window beside the main window, until the main window closes.
    void OpenDebugWindow(std::array<TGameMode, 3>& gameModes, TextPrinter& printer,
                         MessageBoxes& boxes);
    void FreeDebugWindow();
    TfrmDebug* DebugWindow() const { return debugWindow_.get(); }

private:
    std::unique_ptr<TfrmDebug> debugWindow_;
};

} // namespace qubrixel
