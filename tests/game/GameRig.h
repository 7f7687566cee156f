// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardText.h"
#include "game/GameContext.h"
#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/Random.h"
#include "settings/SettingsFile.h"
#include "support/FakeControls.h"
#include "support/FakeModulePath.h"
#include "support/FakeStartup.h"
#include "support/MemoryProfile.h"
#include "support/RecordingSound.h"
#include "support/RecordingWindows.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/VirtualTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qubrixel::testing {

// The virtual pump, able to wait in real time for a worker's wake-up as the real pump does:
// with realWait set, a pass first waits up to that long unless a wake-up is pending.
class WakeablePump : public VirtualPump {
public:
    using VirtualPump::VirtualPump;
    void ProcessMessages() override {
        if (realWait.count() > 0) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, realWait, [this] { return woken_; });
            woken_ = false;
        }
        VirtualPump::ProcessMessages();
    }
    void WakeUp() override {
        {
            std::lock_guard lock(mutex_);
            woken_ = true;
            ++wakeUps;
        }
        wake_.notify_all();
    }
    std::chrono::milliseconds realWait{0};
    std::atomic<int> wakeUps{0};

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
};

// The whole main window's rules over fakes, in virtual time, with the 500 ms timer running
// and the program started in a chosen mode.
struct GameRig {
    VirtualClock clock{12 * 3600.0};
    WakeablePump pump{clock, 0.05};
    TimeBase time{clock, pump};
    ScriptedMessageBoxes boxes;
    RecordingSound sound;
    Random random{7};
    RecordingWindows windows;
    MemoryProfile profile;
    FakeModulePath module;
    FakeCommandLine commandLine;
    FakeDriveMap drives;
    SettingsFile settings{profile, boxes, module};
    FakeMainWindow window;
    GameServices services{time,     boxes,  sound,       random, windows,
                          settings, module, commandLine, drives};
    MainGame game{window.c, services};

    // Cells the computer plays in turn; when none are left, the first empty cell.
    std::deque<int> computerCells;
    std::vector<std::string> boardsSeenByChooser;

    GameRig() {
        window.ScrollBarSkillLevel.onChange = [this] { game.ScrollBarSkillLevelChange(); };
        game.SetMoveChooser({[this](const qubrixel::Board& board, int, int, const auto& trace,
                                    const std::atomic<bool>&) {
                                 boardsSeenByChooser.push_back(FormatBoard(board));
                                 trace("scripted");
                                 while (!computerCells.empty()) {
                                     const int cell = computerCells.front();
                                     computerCells.pop_front();
                                     if (board.IsEmpty(cell)) {
                                         return cell;
                                     }
                                 }
                                 for (int cell = 1; cell <= CellCount; ++cell) {
                                     if (board.IsEmpty(cell)) {
                                         return cell;
                                     }
                                 }
                                 return 0;
                             },
                             false});
        game.Create();
        game.Timer1().SetEnabled(true);
    }

    std::string IniFile() {
        settings.BuildIniFileName();
        return settings.IniFileName();
    }
    // A value in the mode's section of the settings file, read at the next mode switch.
    void Param(int mode, const std::string& key, const std::string& value) {
        profile.Put(IniFile(), SectionName(mode), key, value);
    }

    void SelectMode(int mode) { game.SelectModeFromMenu(mode); }
    // A press of btnStartStop; only an enabled button can be pressed.
    bool PressStartStop() {
        if (!window.btnStartStop.enabled) {
            return false;
        }
        game.btnStartStopClick();
        return true;
    }
    // A click reaches only an enabled square on an enabled board.
    bool Click(int cell) {
        if (!window.panelSquares.enabled || !window.Square(cell).enabled) {
            return false;
        }
        game.SquareClick(cell);
        return true;
    }
    void Type(const std::string& keys) {
        for (const char key : keys) {
            game.FormKeyPress(key);
        }
    }
    // Runs fn once, on the first pass after which pred holds (checked every pass or so).
    void When(std::function<bool()> pred, std::function<void()> fn) {
        pump.At(0.01, [this, pred, fn] {
            if (pred()) {
                fn();
            } else {
                When(pred, fn);
            }
        });
    }
    void RunFor(double seconds) {
        pump.RunUntil([] { return false; }, seconds);
    }
    GameState& State() { return game.ContextForTests().state; }
    std::string Position() { return FormatBoard(game.CurrentBoard()); }
    std::string Information() { return window.panelInformation.caption; }
};

} // namespace qubrixel::testing
