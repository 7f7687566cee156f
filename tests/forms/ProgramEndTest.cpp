// SPDX-License-Identifier: MIT
// A termination request of the start-up steps ends the program once control is back in Qt's
// own loop, whatever the close rules say: the real main window over the real message pump
// and real message boxes, answered as a user would.
#include "forms/Main.h"

#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/Random.h"
#include "platform/TimeSource.h"
#include "qt/IniProfile.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtMessagePump.h"
#include "settings/SettingsFile.h"
#include "support/FakeModulePath.h"
#include "support/FakeStartup.h"
#include "support/RecordingSound.h"
#include "support/RecordingWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

// Real time run 40 times as fast, so that the splash's three seconds and the mode switch's
// second pass in a tenth of a second of the real loop.
class FastClock : public TimeSource {
public:
    FastClock() { elapsed_.start(); }
    double Now() const override {
        return 0.5 + static_cast<double>(elapsed_.elapsed()) * 40.0 / 86400000.0;
    }
    std::string LongTimeText() const override { return "12:00:00"; }

private:
    QElapsedTimer elapsed_;
};

constexpr int NoEnd = 7; // what the loop returns when the safety timer has to end it

struct Start {
    const char* programName;
    const char* drive;
    // What the install dialog does when it is shown: nothing (Cancel) or a successful
    // install, which asks for the end from inside the dialog's own loop.
    bool installSucceeds = false;
};

struct Outcome {
    int result = 0;
    std::vector<std::string> boxes;
    std::vector<std::string> windowCalls;
};

Outcome StartProgram(const Start& start) {
    QTemporaryDir dir;
    QtMessagePump pump;
    FastClock clock;
    TimeBase time(clock, pump);
    testing::FakeModulePath module(
        dir.filePath(QString::fromLatin1(start.programName)).toStdString());
    QtMessageBoxes boxes(start.programName);
    Outcome run;
    // The user answers every box with OK (the settings file's "recreated" one too).
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&run] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            run.boxes.push_back(box->text().toStdString());
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(10);
    IniProfile profile;
    SettingsFile settings(profile, boxes, module);
    testing::RecordingSound sound;
    Random random(1);
    testing::RecordingWindows windows;
    windows.onCall = [&](const std::string& call) {
        if (call != "install" || !start.installSucceeds) {
            return;
        }
        QDialog install;
        QTimer::singleShot(0, &install, [&] {
            pump.RequestQuit(); // as a finished install does, before its dialog closes
            install.accept();
        });
        install.exec();
    };
    testing::FakeCommandLine commandLine;
    testing::FakeDriveMap drives(start.drive);

    TForm1 form(
        GameServices{time, boxes, sound, random, windows, settings, module, commandLine, drives});
    form.show();
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(NoEnd); });
    safety.start(4000);
    run.result = pump.Exec();
    // A second request (a finished install asks, then the offer) may still wait in the queue;
    // the next run must not meet it.
    QCoreApplication::removePostedEvents(qApp);
    run.windowCalls = windows.calls;
    return run;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(ProgramEnd, ARenamedCopyShowsItsBoxAndEndsAfterOk) {
    const Outcome run = StartProgram({"renamed", "D"});
    EXPECT_TRUE(Has(run.boxes, "Please rename this program to \"QUBRIXEL\""));
    EXPECT_EQ(run.result, 0) << "the program went on running after the box";
    EXPECT_TRUE(Has(run.windowCalls, "splash")) << "the remaining start-up steps run first";
}

TEST(ProgramEnd, TheInstallOfferEndsTheProgramWhateverTheInstallDialogDid) {
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds ? "installed" : "cancelled");
        const Outcome run = StartProgram({"qubrixel", "A", succeeds});
        EXPECT_TRUE(Has(run.boxes, "Install on hard disk"));
        EXPECT_TRUE(Has(run.windowCalls, "install"));
        EXPECT_EQ(run.result, 0) << "the program went on running after the install dialog";
    }
}

TEST(ProgramEnd, AnOrdinaryStartKeepsRunning) {
    const Outcome run = StartProgram({"qubrixel", "D"});
    EXPECT_FALSE(Has(run.boxes, "Install on hard disk"));
    EXPECT_TRUE(Has(run.windowCalls, "splash"));
    EXPECT_EQ(run.result, NoEnd);
}

} // namespace
} // namespace qubrixel
