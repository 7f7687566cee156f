// SPDX-License-Identifier: MIT
// The Parameters dialog as the menu reaches it: created, shown modally and destroyed by the
// other windows, then the mode selected again, so the main window shows what the file holds.
#include "forms/FormWindows.h"
#include "forms/Main.h"
#include "forms/MainWindowRig.h"
#include "forms/Paramtrs.h"
#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/Random.h"
#include "platform/TextPrinter.h"
#include "qt/IniProfile.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"
#include "settings/SettingsFile.h"
#include "support/FakeDisk.h"
#include "support/FakeModulePath.h"
#include "support/FakeStartup.h"
#include "support/RecordingSound.h"
#include "support/ScriptedColorDialog.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/VirtualTime.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace qubrixel::testing {
namespace {

// Opens the Parameters dialog through the main window's menu handler and checks what is left once
// it closes. The rig builds the form on top of the window services, then hands the form's game
// back to them, because each side needs the other. A queued lambda plays the user inside the
// dialog's modal loop, and the checks run after the menu call returns.
struct ParametersRig : MainWindowServices {
    NoPrinter printer;
    ScriptedColorDialog colors;
    ScriptedFileDialogs fileDialogs;
    FakeDisk disk;
    std::int16_t soundRow = 0;
    FormWindows windows{printer, boxes, module};
    std::unique_ptr<TForm1> form;

    ParametersRig() {
        form = std::make_unique<TForm1>(Services(windows));
        windows.Attach(form->Game());
        windows.AttachParameters(
            {settings, colors, {settings, sound, fileDialogs, disk, boxes, soundRow}});
        form->Game().SelectModeFromMenu(HumanVsHuman);
        // Selecting the mode may already have left entries, so both records start empty for the
        // menu call.
        boxes.shown.clear();
        sound.calls.clear();
    }
    // The windows let go of the game while it still exists; only then is the form that holds it
    // destroyed.
    ~ParametersRig() {
        windows.Detach();
        form.reset();
    }
};

TEST(ParametersMenuWindow, TheDialogIsModalForTheCurrentModeAndTheWindowShowsTheFileAfter) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        ParametersRig rig;
        QPointer<TfrmParameters> seen;
        bool modal = false;
        // Queued before the menu call, which blocks until the dialog closes, so the lambda runs
        // inside that modal loop.
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<TfrmParameters*>(QApplication::activeModalWidget());
            ASSERT_FALSE(seen.isNull());
            modal = seen->isModal();
            EXPECT_EQ(seen->windowTitle(), "Human vs Human parameters");
            seen->editName1->setText("Ann");
            (confirm ? seen->BitBtnOK : seen->BitBtnCancel)->click();
        });
        rig.form->Game().menuChangeParametersClick();

        // Stays false if the lambda found no dialog, so the null pointer checked next cannot pass
        // merely because it was never set.
        EXPECT_TRUE(modal);
        EXPECT_TRUE(seen.isNull()); // destroyed once closed
        EXPECT_EQ(rig.form->Widget<Panel>("panelName1")->Caption(), confirm ? "Ann" : "PLAYER #1");
        // Cancel gives the same two sounds as OK, since the mode is selected again either way.
        EXPECT_EQ(rig.sound.calls,
                  (std::vector<std::string>{"stop", RecordingSound::Play(SoundIntro)}));
    }
}

} // namespace
} // namespace qubrixel::testing
