// SPDX-License-Identifier: MIT
#pragma once

#include "game/OtherWindows.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qubrixel::testing {

// The other windows as calls written down by name, with the debug trace kept as lines.
struct RecordingWindows : OtherWindows {
    void ShowInstallGame() override { Record("install"); }
    void ShowUninstallGame() override { Record("uninstall"); }
    void ShowCopyGame() override { Record("copy"); }
    void ShowParameters() override { Record("parameters"); }
    void ShowInstructions(const std::string& helpFileName) override {
        helpFiles.push_back(helpFileName);
        Record("instructions");
    }
    void ShowWinningPatterns() override { Record("patterns"); }
    void ShowAbout() override { Record("about"); }
    void ShowCube() override { Record("cube"); }
    void ShowMoveRecord() override { Record("move record"); }
    void ShowPuzzles() override { Record("puzzles"); }
    void ShowAboutSplash() override { Record("splash"); }
    void FreeAboutSplash() override { Record("free splash"); }
    void ShowScreenSaver() override { Record("show saver"); }
    void StepScreenSaver() override { Record("step saver"); }
    void OpenDebugWindow() override { Record("open debug"); }
    void FreeDebugWindow() override { Record("free debug"); }
    void ClearDebugTrace() override {
        Record("clear trace");
        trace.clear();
        if (onClearTrace) {
            onClearTrace();
        }
    }
    void DebugTrace(const std::string& line) override { trace.push_back(line); }

    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    void Record(const std::string& call) {
        calls.push_back(call);
        if (onCall) {
            onCall(call);
        }
    }

    std::vector<std::string> calls;
    std::vector<std::string> trace;
    std::vector<std::string> helpFiles;
    // Runs at the start of every game (its first step clears the trace).
    std::function<void()> onClearTrace;
    // Runs at every recorded call, after it is written down.
    std::function<void(const std::string&)> onCall;
};

} // namespace qubrixel::testing
