// SPDX-License-Identifier: MIT
// Program entry: one instance per executable, then the main window and the message loop.
#include "forms/Main.h"
#include "computer/Random.h"
#include "forms/WindowHooks.h"
#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/IniProfile.h"
#include "platform/QtBeepSound.h"
#include "platform/QtInstanceLock.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtMessagePump.h"
#include "platform/QtModulePath.h"
#include "platform/QtTextPrinter.h"
#include "platform/QtTimeSource.h"
#include "settings/SettingsFile.h"
#include "setup/DebugSwitch.h"
#include "setup/FileNames.h"
#include "setup/ProgramPath.h"

#include <QApplication>

#include <chrono>
#include <cstdint>

int main(int argc, char** argv) {
    using namespace qubrixel;
    QApplication app(argc, argv);

    QtInstanceLock instance(QCoreApplication::applicationFilePath());
    if (!instance.TryLock()) {
        return 0; // another instance of this executable runs: silently
    }
    QCoreApplication::setApplicationName(QStringLiteral("Qubrixel"));

    QtModulePath module;
    QtTimeSource clock;
    QtMessagePump pump;
    QtMessageBoxes boxes(FileNamePart(ProgramPath(module)));
    IniProfile profile;
    SettingsFile settings(profile, boxes, module);
    QtBeepSound sound(settings.Parameters);
    Random random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    WindowHooks hooks;
    QtTextPrinter printer;
    TimeBase time(clock, pump);

    TForm1 form1(GameServices{time, boxes, sound, random, hooks, settings});
    form1.Hooks.StartupFileChecks = [&] {
        form1.Game().State().DebugMode = HasDebugSwitch(JoinCommandLine(argc, argv));
    };
    form1.Hooks.DebugWindow = [&] {
        hooks.OpenDebugWindow(form1.Game().GameModes(), printer, boxes);
    };
    form1.Hooks.FreeDebugWindow = [&] { hooks.FreeDebugWindow(); };
    form1.show();
    return pump.Exec();
}
