// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Main.h"
#include "game/GameContext.h"
#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/Random.h"
#include "platform/TextPrinter.h"
#include "qt/IniProfile.h"
#include "settings/SettingsFile.h"
#include "support/FakeModulePath.h"
#include "support/FakeStartup.h"
#include "support/RecordingSound.h"
#include "support/RecordingWindows.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/VirtualTime.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace qubrixel::testing {

// A printer that is never there.
class NoPrinter : public TextPrinter {
public:
    PrintResult PrintLines(const std::vector<std::string>&, const PrintFont&) override {
        return PrintResult::NoDefaultPrinter;
    }
};

// What the real main window is given: the real settings file in a temporary directory and
// virtual time, where waits and timer ticks pass only as the pump is driven.
struct MainWindowServices {
    QTemporaryDir dir;
    VirtualClock clock{12 * 3600.0};
    VirtualPump pump{clock, 0.05};
    TimeBase time{clock, pump};
    ScriptedMessageBoxes boxes;
    FakeModulePath module{dir.filePath(QStringLiteral("qubrixel")).toStdString()};
    IniProfile profile;
    SettingsFile settings{profile, boxes, module};
    RecordingSound sound;
    Random random{1};
    FakeCommandLine commandLine;
    FakeDriveMap drives;

    GameServices Services(OtherWindows& windows) {
        return {time, boxes, sound, random, windows, settings, module, commandLine, drives};
    }
};

// The real main window with the other windows recorded.
struct MainWindowRig : MainWindowServices {
    RecordingWindows windows;
    std::unique_ptr<TForm1> form;

    MainWindowRig() { form = std::make_unique<TForm1>(Services(windows)); }
    // Shows the window and lets the posted first-show steps run.
    void Show() {
        form->show();
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    MainGame& Game() { return form->Game(); }
    GameState& State() { return form->Game().ContextForTests().state; }
    std::string IniPath() const {
        return dir.filePath(QStringLiteral("qubrixel.INI")).toStdString();
    }
};

} // namespace qubrixel::testing
