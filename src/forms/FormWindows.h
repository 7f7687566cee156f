// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Copyfile.h"
#include "forms/MoveRecordWindow.h"
#include "forms/Paramtrs.h"
#include "game/OtherWindows.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace qubrixel {

class FileLocations;
class MainGame;
class MessageBoxes;
class ModulePath;
class TextPrinter;
class TfrmAboutBox;
class TfrmCube;
class TfrmMoveRecord;
class TfrmDebug;
class TfrmScrnSav;
class THelpWindow;

// The other windows of the program, carried out as forms. A window that does not exist
// yet leaves its call without effect.
class FormWindows : public OtherWindows {
public:
    // The help viewer looks for the help file beside the program, then in the installed
    // shared files of the locations, when given.
    FormWindows(TextPrinter& printer, MessageBoxes& boxes, const ModulePath& module,
                const FileLocations* locations = nullptr);
    ~FormWindows() override;

    // The rules behind the main window, which the other windows act on; the screen saver's
    // window is created here, hidden, and kept.
    void Attach(MainGame& game);
    // Frees the windows that act on the rules, before the rules go.
    void Detach();
    // What the installation, copy and removal windows work with.
    void AttachMaintenance(const MaintenanceServices& services) { maintenance_.emplace(services); }
    // What the Parameters dialog and its Multimedia files dialog work with.
    void AttachParameters(const ParametersServices& services) { parameters_.emplace(services); }
    // What the move record window saves and opens games with.
    void AttachMoveRecord(const MoveRecordServices& services) {
        moveRecordServices_.emplace(services);
    }

    void ShowInstallGame() override;
    void ShowUninstallGame() override;
    void ShowCopyGame() override;
    void ShowParameters() override;
    void ShowInstructions(const std::string& helpFileName) override;
    void ShowWinningPatterns() override;
    void ShowAbout() override;
    void ShowCube() override;
    void ShowMoveRecord() override;
    void ShowPuzzles() override;
    void ShowAboutSplash() override;
    void FreeAboutSplash() override;
    void ShowScreenSaver() override;
    void StepScreenSaver() override;

    void OpenDebugWindow() override;
    void FreeDebugWindow() override;
    void ClearDebugTrace() override;
    void DebugTrace(const std::string& line) override;
    TfrmDebug* DebugWindow() const { return debugWindow_.get(); }
    TfrmScrnSav* ScreenSaverWindow() const { return screenSaver_.get(); }
    TfrmAboutBox* AboutSplash() const { return aboutSplash_.get(); }
    THelpWindow* HelpWindow() const { return helpWindow_.get(); }
    TfrmCube* CubeWindow() const { return cube_.get(); }
    TfrmMoveRecord* MoveRecordWindow() const { return moveRecord_.get(); }

private:
    static const QWidget* MainWindow();

    TextPrinter& printer_;
    MessageBoxes& boxes_;
    const ModulePath& module_;
    const FileLocations* locations_;
    MainGame* game_ = nullptr;
    std::optional<MaintenanceServices> maintenance_;
    std::optional<ParametersServices> parameters_;
    std::unique_ptr<TfrmDebug> debugWindow_;
    std::unique_ptr<TfrmScrnSav> screenSaver_;
    std::unique_ptr<TfrmAboutBox> aboutSplash_;
    std::unique_ptr<THelpWindow> helpWindow_;
    std::unique_ptr<TfrmCube> cube_;
    std::optional<MoveRecordServices> moveRecordServices_;
    std::unique_ptr<TfrmMoveRecord> moveRecord_;
    // The puzzles solved in this run of the program, by their place in the set.
    std::set<std::size_t> solvedPuzzles_;
};

} // namespace qubrixel
