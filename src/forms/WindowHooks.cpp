// SPDX-License-Identifier: MIT
#include "forms/WindowHooks.h"

#include "forms/Debug.h"

namespace qubrixel {

// Passes trace calls on to a debug window once OpenDebugWindow has made one; before that, and
// after FreeDebugWindow, they do nothing.
WindowHooks::WindowHooks() = default;
// Defined here because the header only forward-declares TfrmDebug, and unique_ptr needs the
// complete type to delete it.
WindowHooks::~WindowHooks() = default;

void WindowHooks::ClearDebugTrace() {
    if (debugWindow_) {
        debugWindow_->ClearTrace();
    }
}

void WindowHooks::DebugTrace(const std::string& line) {
    if (debugWindow_) {
        debugWindow_->AppendTraceLine(line);
    }
}

void WindowHooks::OpenDebugWindow(std::array<TGameMode, 3>& gameModes, TextPrinter& printer,
                                  MessageBoxes& boxes) {
    debugWindow_ = std::make_unique<TfrmDebug>(gameModes, printer, boxes);
    debugWindow_->show();
}

void WindowHooks::FreeDebugWindow() {
    debugWindow_.reset();
}

} // namespace qubrixel
