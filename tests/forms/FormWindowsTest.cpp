// SPDX-License-Identifier: MIT
// The other windows as the main window's rules reach them: the splash during the first
// show, the About box and the patterns viewer from the menu, the help file beside the
// program, and the screen saver brought up by the timer.
#include "forms/FormWindows.h"
#include "forms/About.h"
#include "forms/Help.h"
#include "forms/Main.h"
#include "forms/MainWindowRig.h"
#include "forms/Scrnsav.h"
#include "forms/Winpatrn.h"
#include "game/GameContext.h"
#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/Random.h"
#include "platform/TextPrinter.h"
#include "qt/IniProfile.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"
#include "settings/SettingsFile.h"
#include "support/FakeModulePath.h"
#include "support/FakeStartup.h"
#include "support/RecordingSound.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/VirtualTime.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace qubrixel::testing {
namespace {

// The real main window with the real other windows, in virtual time.
struct FormsRig : MainWindowServices {
    NoPrinter printer;
    // Members are initialised in the order they are declared, so printer must stay above this line
    // that names it. The boxes and module come from the base, which is built before either.
    FormWindows windows{printer, boxes, module};
    std::unique_ptr<TForm1> form;

    FormsRig() {
        form = std::make_unique<TForm1>(Services(windows));
        // Joined in two steps because each side needs the other: the form is built from services
        // that include the windows, and the windows can be given the game only once the form that
        // holds it exists.
        windows.Attach(form->Game());
    }
    ~FormsRig() {
        // The windows are a member and outlive the form destroyed below, so they must let go of
        // its game first.
        windows.Detach();
        form.reset();
    }
    void Show() {
        form->show();
        // One round handles what is waiting at that moment, and the further rounds pick up what
        // the earlier ones have posted.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    GameState& State() { return form->Game().ContextForTests().state; }
    std::vector<int> GreenSquares() {
        std::vector<int> cells;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (form->Square(cell)->ColorValue() == Colors::Green) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // Runs fn once the next modal window is open, then expects it to have been closed.
    template <class Window> void WhenModal(std::function<void(Window&)> fn) {
        // The callback runs when an event loop next turns, which is the modal window's own loop.
        // WhenModal must therefore be called before the action that opens the window. The function
        // is captured by copy, because WhenModal has returned by the time it runs.
        QTimer::singleShot(0, [fn] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            fn(*window);
            // A window left open by fn is rejected here, or the call that opened it would never
            // return to the test.
            if (window->isVisible()) {
                window->reject();
            }
        });
    }
};

TEST(FormWindows, TheSplashShowsWithoutBeingModalForThreeSecondsAndNewGameWaits) {
    FormsRig rig;
    bool seen = false;
    double shownFor = 0;
    // Shown directly and not through rig.Show(), which would process events before the callback
    // below is in place.
    rig.form->show();
    // Inside the first show's pause, in virtual time.
    rig.pump.At(1.0, [&] {
        TfrmAboutBox* splash = rig.windows.AboutSplash();
        ASSERT_NE(splash, nullptr);
        seen = splash->isVisible() && !splash->isModal();
        EXPECT_EQ(splash->lblProductName->text(), "Qubrixel");
        rig.form->Widget<QtButton>("btnStartStop")->click();
        EXPECT_FALSE(rig.State().GameInProgress);
        // Kept negative so that adding the later reading gives the time between the two: with 1.0
        // on the clock here and 3.0 at the end, the sum is 2.0, above the 1.4 asked for.
        shownFor = -rig.clock.Elapsed();
    });
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(rig.State().FirstShowDone);
    EXPECT_TRUE(seen);
    EXPECT_EQ(rig.windows.AboutSplash(), nullptr);
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_GT(shownFor + rig.clock.Elapsed(), 1.4) << "the pause went on after the click";
    // Now the button counts.
    rig.form->Widget<QtButton>("btnStartStop")->click();
    EXPECT_TRUE(rig.State().GameInProgress);
}

TEST(FormWindows, TheAboutBoxFromTheMenuIsModalAndFilled) {
    FormsRig rig;
    rig.Show();
    bool seen = false;
    rig.WhenModal<TfrmAboutBox>([&](TfrmAboutBox& box) {
        // The expectations in the callback prove nothing if it never runs, so this flag is checked
        // once the trigger has returned.
        seen = true;
        EXPECT_EQ(box.lblVersion->text(), "1.0");
        EXPECT_TRUE(box.isModal());
        box.bitbtnOK->click();
    });
    rig.form->Widget<QAction>("menuAbout")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(FormWindows, ThePatternsViewerFromTheMenuDrawsOnTheMainBoard) {
    FormsRig rig;
    rig.Show();
    rig.WhenModal<TfrmWinningPatterns>([&](TfrmWinningPatterns& viewer) {
        EXPECT_EQ(viewer.lblWinPatternNumber->Caption(), "1");
        EXPECT_EQ(rig.GreenSquares(), (std::vector<int>{1, 2, 3, 4}));
        // One page step moves the bar by ten patterns, from 1 to 11.
        viewer.scrollbarWinningPatterns->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(viewer.lblWinPatternNumber->Caption(), "11");
        viewer.bitbtnOK->click();
    });
    // Returns only after the viewer is closed, so the squares checked next are those it leaves
    // behind on the board.
    rig.form->Widget<QAction>("menuWinningPatterns")->trigger();
    // Pattern 11 is line 65: 41, 42, 43, 44.
    EXPECT_EQ(rig.GreenSquares(), (std::vector<int>{41, 42, 43, 44}));
    // The next game clears it.
    rig.form->Widget<QtButton>("btnStartStop")->click();
    EXPECT_TRUE(rig.GreenSquares().empty());
}

TEST(FormWindows, InstructionsOpenTheHelpFileBesideTheProgramOrSayItIsMissing) {
    FormsRig rig;
    rig.Show();
    rig.boxes.shown.clear(); // the settings file made at start-up
    const QString helpFile = rig.dir.filePath(QStringLiteral("qubrixel.HLP"));
    {
        // The inner scope closes the file, so its text is on disk before the help window reads it.
        QFile file(helpFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1>Qubrixel</h1><p>Four in a line.</p></body></html>");
    }
    QAction* menuInstructions = rig.form->Widget<QAction>("menuInstructions");
    menuInstructions->trigger();
    THelpWindow* help = rig.windows.HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->Missing());
    EXPECT_EQ(help->HelpFilePath(), helpFile);
    EXPECT_TRUE(help->browser->toPlainText().startsWith(QStringLiteral("Qubrixel")));

    // Removed while the window still shows it, so the second use must look for the file again. The
    // same window object is expected back, now with its missing state set.
    ASSERT_TRUE(QFile::remove(helpFile));
    help->close();
    menuInstructions->trigger();
    EXPECT_EQ(rig.windows.HelpWindow(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Missing());
    // No message box may appear for either use. One that does is reported with its caption and
    // text, which tells more than a bare count.
    for (const auto& box : rig.boxes.shown) {
        ADD_FAILURE() << box.caption << ": " << box.text;
    }
    EXPECT_TRUE(menuInstructions->isEnabled());
    EXPECT_FALSE(rig.State().GameInProgress);
}

TEST(FormWindows, TheTimerBringsTheSaverUpAndAKeyTakesItDown) {
    FormsRig rig;
    rig.Show();
    rig.settings.Parameters.ScreenDelay = 1;
    // The saver window exists, hidden, before the timer first needs it, so the pointer taken here
    // can be used throughout the test.
    TfrmScrnSav* saver = rig.windows.ScreenSaverWindow();
    ASSERT_NE(saver, nullptr);
    EXPECT_FALSE(saver->isVisible());
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.State().ScreenSaverShowing; }, 90));
    EXPECT_TRUE(saver->isVisible());
    EXPECT_TRUE(saver->isFullScreen());
    const QPoint centre = saver->Image1->pos();
    // The condition never holds, so the call uses up its whole limit and simply lets virtual time
    // pass for the saver's ticks.
    rig.pump.RunUntil([] { return false; }, 1.1);
    EXPECT_NE(saver->Image1->pos(), centre) << "stepped by the ticks";

    // Sent to the native window and not to a chosen widget, so the key takes the window's own way
    // in. The handle exists because the saver has been shown by now.
    QTest::keyClick(saver->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(saver->isVisible());
    EXPECT_FALSE(rig.State().ScreenSaverShowing);
    EXPECT_EQ(rig.windows.ScreenSaverWindow(), saver) << "hidden, not destroyed";
}

} // namespace
} // namespace qubrixel::testing
