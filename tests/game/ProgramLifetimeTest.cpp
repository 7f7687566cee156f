// SPDX-License-Identifier: MIT
// The first-show steps, Quit and a close the window manager asks for.
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using namespace qubrixel::testing;

// What the first show did, in order: boxes and other windows as one list.
std::vector<std::string> Steps(const GameRig& rig) {
    // Boxes are listed ahead of windows whatever the real order was, so a comparison shows the
    // order within each log but not between a box and a window.
    std::vector<std::string> steps;
    for (const auto& box : rig.boxes.shown) {
        steps.push_back(box.caption + ": " + box.text);
    }
    for (const auto& call : rig.windows.calls) {
        steps.push_back(call);
    }
    return steps;
}

TEST(FirstShow, FromAFloppyTheOfferedInstallEndsTheProgramAfterTheRemainingSteps) {
    for (const bool accept : {true, false}) {
        GameRig rig;
        // Switched off first, so that finding it enabled at the end proves FirstShow did it.
        rig.game.Timer1().SetEnabled(false);
        rig.drives.SetDrive("A");
        rig.settings.RecreateSettingsFile();
        // Forgets the boxes of the setup; what Steps lists then comes from FirstShow alone.
        rig.boxes.shown.clear();
        // The answer for the one confirmation expected, the offer to install.
        rig.boxes.answers = {accept};
        rig.game.FirstShow();
        std::vector<std::string> expected = {"Confirm: Install on hard disk"};
        if (accept) {
            expected.push_back("install");
        }
        expected.push_back("splash");
        expected.push_back("free splash");
        EXPECT_EQ(Steps(rig), expected) << accept;
        // Accepting only requests the quit; the splash and the mode selection still run before the
        // program ends.
        EXPECT_EQ(rig.pump.QuitRequested(), accept);
        // The rest of the steps ran either way.
        EXPECT_EQ(rig.State().CurrentMode, 1);
        EXPECT_TRUE(rig.game.Timer1().Enabled());
        EXPECT_TRUE(rig.State().FirstShowDone);
        // Both commands are off when started from drive A, whichever answer was given.
        EXPECT_FALSE(rig.window.menuUninstallgame.enabled);
        EXPECT_FALSE(rig.window.menuCopygame.enabled);
    }
}

TEST(FirstShow, RunsOnceAndOpensTheDebugWindowOnlyForTheSwitch) {
    GameRig rig;
    rig.settings.RecreateSettingsFile();
    rig.boxes.shown.clear();
    // The switch stands between two other words, so it must be found inside the text and not just
    // as the whole of it.
    rig.commandLine.SetText("one $O$ two");
    rig.game.FirstShow();
    // The second call must add nothing: one more splash would break the list below.
    rig.game.FirstShow();
    EXPECT_EQ(rig.windows.calls, (std::vector<std::string>{"splash", "free splash", "open debug"}));
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_TRUE(rig.State().DebugMode);
    EXPECT_FALSE(rig.pump.QuitRequested());
}

TEST(FirstShow, TheSplashStaysForThePauseOfThreeSecondsThenGoes) {
    GameRig rig;
    rig.game.Timer1().SetEnabled(false);
    rig.settings.RecreateSettingsFile();
    std::vector<std::pair<std::string, double>> at;
    rig.windows.onCall = [&](const std::string& call) {
        // Notes the virtual time of each call, so the splash's stay is the difference between two
        // entries.
        at.emplace_back(call, rig.clock.Elapsed());
    };
    rig.game.FirstShow();
    // An assertion, because the lines below index both entries.
    ASSERT_EQ(at.size(), 2U);
    EXPECT_EQ(at[0].first, "splash");
    EXPECT_EQ(at[1].first, "free splash");
    // Pause(3) ends at the pass that rounds to three seconds.
    EXPECT_NEAR(at[1].second - at[0].second, 2.5, 0.06);
}

TEST(FirstShow, TheWindowsCommandsAreIgnoredUntilItsStepsAreDone) {
    GameRig rig;
    rig.game.Timer1().SetEnabled(false);
    rig.settings.RecreateSettingsFile();
    rig.boxes.shown.clear();
    rig.windows.onCall = [&rig](const std::string& call) {
        // Only the splash plants the commands; "free splash" arrives when the pause is already
        // over.
        if (call != "splash") {
            return;
        }
        // During the splash's pause: every command of the main window.
        rig.pump.At(1.0, [&rig] {
            // These run from the pump while FirstShow is still waiting in its pause, so they enter
            // the game in the middle of its own first steps.
            rig.game.btnStartStopClick();
            rig.game.SquareClick(1);
            // Together the two keys would enter 12, so the empty board below rules out a typed
            // move as well as the clicked one.
            rig.game.FormKeyPress('1');
            rig.game.FormKeyPress('2');
            // The index is set before the handler is called, as a click on the tab would leave it;
            // the mode must stay HumanVsComputer all the same.
            rig.window.tabsetGameMode.index = ComputerVsComputer;
            rig.game.tabsetGameModeClick();
            rig.game.HumanvsHuman1Click();
            rig.game.btnQuitClick();
            rig.game.menuExitClick();
            rig.game.CloseRequest();
            rig.game.menuInstallgameClick();
            rig.game.menuUninstallgameClick();
            rig.game.menuCopygameClick();
            rig.game.menuChangeParametersClick();
            rig.game.menuInstructionsClick();
            rig.game.menuWinningPatternsClick();
            rig.game.menuAboutClick();
        });
    };
    rig.game.FirstShow();
    EXPECT_EQ(rig.windows.calls, (std::vector<std::string>{"splash", "free splash"}));
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
    EXPECT_EQ(rig.State().CurrentMode, HumanVsComputer);
    EXPECT_EQ(rig.window.form.closeCount, 0);
    EXPECT_TRUE(rig.State().FirstShowDone);

    // Afterwards they count again.
    rig.windows.onCall = nullptr;
    // Shows that the commands were dropped for the time of the first show and not switched off for
    // good.
    rig.game.menuAboutClick();
    EXPECT_EQ(rig.windows.Count("about"), 1);
    EXPECT_TRUE(rig.PressStartStop());
    EXPECT_TRUE(rig.State().GameInProgress);
}

TEST(Instructions, TheHelpFileIsNamedAfterTheProgramAgainAtEveryUse) {
    GameRig rig;
    rig.module.SetFileName("/usr/games/QUBRIXEL.EXE");
    rig.game.menuInstructionsClick();
    // The directory has a dot and the program name has none: cutting at the last dot of the whole
    // path would give a wrong name. Only the last part counts, its case is kept, and any extension
    // gives way to .HLP.
    rig.module.SetFileName("/home/player/copy.d/qubrixel");
    rig.game.menuInstructionsClick();
    EXPECT_EQ(rig.windows.helpFiles, (std::vector<std::string>{"QUBRIXEL.HLP", "qubrixel.HLP"}));
}

TEST(ProgramLifetime, AWindowManagerCloseEndsAsExitDoesAndOnlyBetweenGames) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    rig.game.CloseRequest();
    EXPECT_EQ(rig.window.form.closeCount, 0);
    EXPECT_FALSE(rig.window.menuExit.enabled); // locked by the game
    // Player 1 makes a move so that the turn is player 2's when the button is pressed.
    rig.game.SquareClick(1);
    ASSERT_TRUE(rig.PressStartStop()); // player 2 forfeits
    ASSERT_FALSE(rig.State().GameInProgress);

    const double before = rig.clock.Now();
    rig.game.CloseRequest();
    EXPECT_EQ(rig.window.form.closeCount, 1);
    EXPECT_GT(rig.clock.Now(), before); // the pause of Quit let time pass
    EXPECT_FALSE(rig.window.btnQuit.enabled);
    EXPECT_FALSE(rig.window.btnStartStop.enabled);
    EXPECT_FALSE(rig.window.menuExit.enabled);

    // Called directly to play the form's closing; it stops the timer, and a later request must
    // leave the close count at 1.
    rig.game.FormClose();
    EXPECT_FALSE(rig.game.Timer1().Enabled());
    rig.game.CloseRequest(); // after the close nothing more happens
    EXPECT_EQ(rig.window.form.closeCount, 1);
}

} // namespace
} // namespace qubrixel
