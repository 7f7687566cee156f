// SPDX-License-Identifier: MIT
#include "forms/FormWindows.h"

#include "forms/Copygame.h"
#include "forms/Debug.h"
#include "forms/Instgame.h"
#include "forms/Uninsgam.h"
#include "game/MainGame.h"

namespace qubrixel {

FormWindows::FormWindows(TextPrinter& printer, MessageBoxes& boxes)
    : printer_(printer), boxes_(boxes) {}

FormWindows::~FormWindows() = default;

void FormWindows::ShowInstallGame() {
    if (maintenance_) {
        TfrmInstallGame(*maintenance_).exec();
    }
}

void FormWindows::ShowUninstallGame() {
    if (maintenance_) {
        TfrmUnInstallGame(maintenance_->module).exec();
    }
}

void FormWindows::ShowCopyGame() {
    if (maintenance_) {
        TfrmCopyGame(*maintenance_).exec();
    }
}

void FormWindows::OpenDebugWindow() {
    debugWindow_ = std::make_unique<TfrmDebug>(game_->GameModes(), printer_, boxes_);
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
