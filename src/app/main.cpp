// SPDX-License-Identifier: MIT
// Program entry: one instance per settings file, then the main window and the message loop.
// Wiring only: the real platform goes into the program here.
#include "forms/Main.h"
#include "forms/FormWindows.h"
#include "forms/ProgramIcon.h"
#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/FileNames.h"
#include "platform/ProgramPath.h"
#include "platform/Random.h"
#include "qt/ArgvCommandLine.h"
#include "qt/DirectoryInstanceLock.h"
#include "qt/IniProfile.h"
#include "qt/LinuxDriveMap.h"
#include "qt/PosixFileSystem.h"
#include "qt/QtColorDialog.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtFileLocations.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtMessagePump.h"
#include "qt/QtModulePath.h"
#include "qt/QtTextPrinter.h"
#include "qt/QtTimeSource.h"
#include "qt/SdlAudio.h"
#include "qt/SdlBeep.h"
#include "qt/SdlMediaPlayer.h"
#include "qt/XdgProgramManager.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"
#include "setup/ProgramFiles.h"
#include "sound/SoundPlayback.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace qubrixel;
    QApplication app(argc, argv);
    // The small drawings go with the window as it is made; the large ones, nine tenths of
    // the icon's pixels to decode and send, follow once it is on its way to the screen.
    QApplication::setWindowIcon(ProgramIcon(64));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUBRIXEL_APP_ID));

    QtModulePath module;
    QtFileLocations locations(module, QUBRIXEL_SHARE_FROM_BIN);
    // One instance per settings file: a copy in its own directory, or an installation per user.
    DirectoryInstanceLock instance(QString::fromStdString(SettingsFilePath(module, locations)));
    if (!instance.TryLock()) {
        return 0; // another instance with these settings runs: silently
    }
    QCoreApplication::setApplicationName(QStringLiteral("Qubrixel"));

    ArgvCommandLine commandLine(argc, argv);
    LinuxDriveMap drives;
    QtTimeSource clock;
    QtMessagePump pump;
    QtMessageBoxes boxes(FileNamePart(ProgramPath(module)));
    IniProfile profile;
    SettingsFile settings(profile, boxes, module, &locations);
    Random random; // seeded once, as the main window is created
    SdlAudio audio;
    SdlMediaPlayer player(audio);
    SdlBeep beep(audio);
    PosixFileSystem files;
    SoundPlayback sound(settings.Parameters, player, beep, files, boxes, random);
    QtTextPrinter printer;
    TimeBase time(clock, pump);
    FormWindows windows(printer, boxes, module, &locations);
    XdgProgramManager programManager(XdgLocationsFromEnvironment());
    windows.AttachMaintenance({time, boxes, module, drives, files, programManager, &locations});
    QtColorDialog colors;
    QtFileDialogs fileDialogs;
    std::int16_t currentSoundIndex = 0; // the Multimedia files dialog's row, across showings
    windows.AttachParameters({settings,
                              colors,
                              {settings, sound, fileDialogs, files, boxes, currentSoundIndex,
                               SoundsDirectory(module, locations)}});

    windows.AttachMoveRecord({fileDialogs, files, boxes});

    TForm1 form1(
        GameServices{time, boxes, sound, random, windows, settings, module, commandLine, drives});
    windows.Attach(form1.Game());
    // Read with the first-show steps, once the window is on its way to the screen.
    form1.Game().SetPerfectBookFile(files, PerfectBookPath(module, locations));
    form1.show();
    // Every drawn size of the icon: the window system picks the one that fits its scale.
    QApplication::setWindowIcon(ProgramIcon());
    // The audio stack loads beside the window, not before it; the introduction's sound, a
    // second after the first showing, finds it loaded.
    audio.Preload();
    const int result = pump.Exec();
    windows.Detach();
    return result;
}
