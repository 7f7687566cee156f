// SPDX-License-Identifier: MIT
#include "forms/FormWindows.h"

#include "forms/About.h"
#include "forms/Copygame.h"
#include "forms/Cube.h"
#include "forms/Debug.h"
#include "forms/Help.h"
#include "forms/Instgame.h"
#include "forms/MoveRecordWindow.h"
#include "forms/Puzzles.h"
#include "forms/Scrnsav.h"
#include "forms/Uninsgam.h"
#include "forms/Winpatrn.h"
#include "game/MainGame.h"
#include "platform/FileLocations.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"
#include "puzzle/PuzzleFiles.h"
#include "setup/ProgramFiles.h"

#include <QApplication>

namespace qubrixel {

// Opens, keeps and frees the program's secondary windows for the game rules. Modal windows are
// local objects that live only for their exec(); the others sit in unique_ptr members and stay
// until they are freed or replaced. Attach supplies the rules and the Attach... setters the
// services, so these come before the windows that use them, and Detach must run before the rules
// are destroyed.
FormWindows::FormWindows(TextPrinter& printer, MessageBoxes& boxes, const ModulePath& module,
                         const FileLocations* locations)
    : printer_(printer), boxes_(boxes), module_(module), locations_(locations) {}

FormWindows::~FormWindows() {
    Detach();
}

void FormWindows::Attach(MainGame& game) {
    game_ = &game;
    screenSaver_ = std::make_unique<TfrmScrnSav>(game.ScreenSaverRules());
}

// Clearing game_ makes ShowCube and ShowMoveRecord return early, so neither window is built again
// on rules that are gone. A second call changes nothing. The debug window is not freed here;
// FreeDebugWindow does that.
void FormWindows::Detach() {
    moveRecord_.reset();
    cube_.reset();
    screenSaver_.reset();
    aboutSplash_.reset();
    game_ = nullptr;
}

void FormWindows::ShowInstructions(const std::string& helpFileName) {
    // Built on first use and kept, so later calls load the file into the same window.
    if (!helpWindow_) {
        helpWindow_ = std::make_unique<THelpWindow>(HelpSearchDirectories(module_, locations_));
    }
    helpWindow_->ShowContents(helpFileName);
}

void FormWindows::ShowWinningPatterns() {
    if (game_ == nullptr) {
        return;
    }
    TfrmWinningPatterns window(game_->WinningPatternsRules());
    window.exec();
}

void FormWindows::ShowAbout() {
    TfrmAboutBox box;
    box.exec();
}

void FormWindows::ShowCube() {
    if (game_ == nullptr) {
        return;
    }
    if (!cube_) {
        cube_ = std::make_unique<TfrmCube>(*game_);
    }
    cube_->ShowBeside(MainWindow());
}

void FormWindows::ShowMoveRecord() {
    if (game_ == nullptr || !moveRecordServices_) {
        return;
    }
    if (!moveRecord_) {
        moveRecord_ = std::make_unique<TfrmMoveRecord>(*game_, *moveRecordServices_);
    }
    moveRecord_->ShowBeside(MainWindow());
}

void FormWindows::ShowPuzzles() {
    // The file is read again at each opening, so a corrected file is picked up without a restart.
    const std::string path = PuzzleFilePath(module_, locations_);
    const std::optional<std::string> text = ReadPuzzleText(path);
    if (!text) {
        boxes_.Error("Cannot read the puzzles from \"" + path + "\".");
        return;
    }
    PuzzleFileRead read = ReadPuzzleFile(*text);
    if (!read.puzzles) {
        const std::string where =
            read.error.line == 0 ? std::string() : "line " + std::to_string(read.error.line) + ": ";
        boxes_.Error("The puzzle file \"" + path + "\" is damaged: " + where + read.error.reason +
                     ".");
        return;
    }
    TfrmPuzzles window(std::move(*read.puzzles), solvedPuzzles_);
    window.exec();
}

// Finds the window by the object name that TForm1 gives itself; the two strings must stay the
// same. Returns null when no such window exists.
const QWidget* FormWindows::MainWindow() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form1")) {
            return w;
        }
    }
    return nullptr;
}

void FormWindows::ShowAboutSplash() {
    aboutSplash_ = std::make_unique<TfrmAboutBox>();
    // show() returns at once, unlike the exec() in ShowAbout, so the program goes on working
    // behind the splash.
    aboutSplash_->show();
}

void FormWindows::FreeAboutSplash() {
    aboutSplash_.reset();
}

void FormWindows::ShowScreenSaver() {
    if (screenSaver_) {
        screenSaver_->ShowScreenSaver();
    }
}

void FormWindows::StepScreenSaver() {
    if (screenSaver_) {
        screenSaver_->StepScreenSaver();
    }
}

void FormWindows::ShowInstallGame() {
    if (maintenance_) {
        // The temporary dialog lives to the end of the full expression, and so through the whole
        // of exec().
        TfrmInstallGame(*maintenance_).exec();
    }
}

void FormWindows::ShowUninstallGame() {
    if (maintenance_) {
        TfrmUnInstallGame(maintenance_->module, maintenance_->locations).exec();
    }
}

void FormWindows::ShowCopyGame() {
    if (maintenance_) {
        TfrmCopyGame(*maintenance_).exec();
    }
}

void FormWindows::ShowParameters() {
    if (parameters_ && game_ != nullptr) {
        TfrmParameters(*parameters_, game_->State().CurrentMode).exec();
    }
}

void FormWindows::OpenDebugWindow() {
    // The skill levels come from the rules, so Attach must have run before this call.
    debugWindow_ = std::make_unique<TfrmDebug>(game_->DemoLevels(), printer_, boxes_);
    debugWindow_->show();
}

void FormWindows::FreeDebugWindow() {
    debugWindow_.reset();
}

void FormWindows::ClearDebugTrace() {
    if (debugWindow_) {
        debugWindow_->ClearTrace();
    }
}

void FormWindows::DebugTrace(const std::string& line) {
    if (debugWindow_) {
        debugWindow_->AppendTraceLine(line);
    }
}

} // namespace qubrixel
