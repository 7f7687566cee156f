// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Copyfile.h"
#include "game/OtherWindows.h"

#include <memory>
#include <optional>
#include <string>

namespace qubrixel {

class MainGame;
class MessageBoxes;
class TextPrinter;
class TfrmDebug;

// The other windows of the program, carried out as forms. A window that does not exist
// yet leaves its call without effect.
class FormWindows : public OtherWindows {
public:
    FormWindows(TextPrinter& printer, MessageBoxes& boxes);
    ~FormWindows() override;

    // The rules behind the main window, which the other windows act on.
    void Attach(MainGame& game) { game_ = &game; }
    // What the installation, copy and removal windows work with.
    void AttachMaintenance(const MaintenanceServices& services) { maintenance_.emplace(services); }

    void ShowInstallGame() override;
    void ShowUninstallGame() override;
    void ShowCopyGame() override;
    void ShowParameters() override {}
    void ShowInstructions() override {}
    void ShowWinningPatterns() override {}
    void ShowAbout() override {}
    void ShowAboutSplash() override {}
    void FreeAboutSplash() override {}
    void ShowScreenSaver() override {}
    void StepScreenSaver() override {}

    void OpenDebugWindow() override;
    void FreeDebugWindow() override;
    void ClearDebugTrace() override;
    void DebugTrace(const std::string& line) override;
    TfrmDebug* DebugWindow() const { return debugWindow_.get(); }

private:
    TextPrinter& printer_;
    MessageBoxes& boxes_;
    MainGame* game_ = nullptr;
    std::optional<MaintenanceServices> maintenance_;
    std::unique_ptr<TfrmDebug> debugWindow_;
};

} // namespace qubrixel
