// SPDX-License-Identifier: MIT
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::GameRig;
using testing::RecordingSound;

// Drives a rigged game through mode switches and both ways of quitting, then checks the window,
// the recorded sounds and the game state. Parameters and scores are set before the switch, which
// carries them to the panels. A switch and a quit each return only after about half a second on
// the rig's clock, so whatever must be observed inside that pause is scheduled on the pump before
// the call.
TEST(ModeSwitch, ShowsTheModesNamesColoursAndScoreThenTheIntroAfterAPause) {
    GameRig rig;
    rig.Param(HumanVsHuman, "1NAME", "Ann");
    rig.Param(HumanVsHuman, "2NAME", "Bob");
    rig.Param(HumanVsHuman, "1COLORFONT", "111");
    rig.Param(HumanVsHuman, "2COLORFONT", "222");
    rig.Param(HumanVsHuman, "1COLORBACK", "333");
    rig.Param(HumanVsHuman, "2COLORBACK", "not a colour");
    rig.Param(HumanVsHuman, "STATUSCOLORFONT", "555");
    rig.Param(HumanVsHuman, "STATUSCOLORBACK", "666");
    rig.Param(HumanVsHuman, "1TIMELIMIT", "7");
    rig.Param(HumanVsHuman, "2TIMELIMIT", "12");
    // Wins is indexed by player number: slot 1 holds 3 and slot 2 holds 4, and slot 0 belongs to
    // neither player.
    rig.game.ContextForTests().modes[HumanVsHuman].Wins = {0, 3, 4};
    rig.game.ContextForTests().modes[HumanVsHuman].Draws = 2;
    auto& w = rig.window;

    // Starts as the failing value, so a callback that never runs fails the test too.
    bool introBeforePause = true;
    rig.pump.At(0.3,
                [&] { introBeforePause = rig.sound.Count(RecordingSound::Play(SoundIntro)) != 0; });
    const double start = rig.clock.Elapsed();
    rig.SelectMode(HumanVsHuman);
    EXPECT_NEAR(rig.clock.Elapsed() - start, 0.5, 0.06);
    EXPECT_FALSE(introBeforePause);
    // Comparing the whole list fixes the order, stop before intro, and rules out any further
    // sound.
    EXPECT_EQ(rig.sound.calls,
              (std::vector<std::string>{"stop", RecordingSound::Play(SoundIntro)}));

    EXPECT_EQ(rig.State().CurrentMode, HumanVsHuman);
    EXPECT_EQ(w.panelName1.caption, "Ann");
    EXPECT_EQ(w.panelName2.caption, "Bob");
    EXPECT_EQ(w.panelWinsPlayer1.caption, "3");
    EXPECT_EQ(w.panelWinsPlayer2.caption, "4");
    EXPECT_EQ(w.panelDraws.caption, "2");
    EXPECT_EQ(w.panelTimeLeft1.caption, "7:00");
    EXPECT_EQ(w.panelTimeLeft2.caption, "12:00");
    for (auto* panel :
         {&w.panelMovePlayer1, &w.panelName1, &w.panelTimeLeft1, &w.panelWinsPlayer1}) {
        EXPECT_EQ(panel->fontColor, 111u);
        EXPECT_EQ(panel->color, 333u);
    }
    for (auto* panel :
         {&w.panelMovePlayer2, &w.panelName2, &w.panelTimeLeft2, &w.panelWinsPlayer2}) {
        EXPECT_EQ(panel->fontColor, 222u);
        EXPECT_EQ(panel->color, 0u); // a colour that is no number shows as its default
    }
    EXPECT_EQ(w.panelInformation.color, 666u);
    EXPECT_EQ(rig.Information(), " Press NEW GAME to begin");
    EXPECT_TRUE(rig.State().FlashInformation);
    EXPECT_FALSE(w.grpboxSkillLevel.visible);
    EXPECT_FALSE(w.ScrollBarSkillLevel.visible);
    // A time of day as a fraction of a day, with the rig's clock counting from noon: a start of 0
    // gives 43200 / 86400 = 0.5. The stamp is from before the pause; one taken 0.5 s later would
    // be about 0.000006 larger and fail.
    EXPECT_DOUBLE_EQ(rig.State().LastActivityTime, (12 * 3600.0 + start) / 86400.0);
}

TEST(ModeSwitch, TheSkillBarBelongsToHumanVsComputerAndKeepsItsLevel) {
    GameRig rig;
    auto& w = rig.window;
    rig.SelectMode(HumanVsComputer);
    EXPECT_TRUE(w.grpboxSkillLevel.visible);
    EXPECT_TRUE(w.ScrollBarSkillLevel.visible);
    EXPECT_EQ(w.ScrollBarSkillLevel.max, MaxSkillLevel);
    EXPECT_EQ(w.ScrollBarSkillLevel.position, 1);
    EXPECT_EQ(w.grpboxSkillLevel.caption, "SKILL LEVEL=1");

    w.ScrollBarSkillLevel.SetPosition(9); // the user scrolls
    // The level is stored per mode and per player; the bar edits player 2's, the computer's side
    // here.
    EXPECT_EQ(rig.game.GameModes()[HumanVsComputer].SkillLevel[2], 9);
    EXPECT_EQ(w.grpboxSkillLevel.caption, "SKILL LEVEL=9");

    rig.SelectMode(HumanVsHuman);
    EXPECT_FALSE(w.grpboxSkillLevel.visible);
    EXPECT_FALSE(w.ScrollBarSkillLevel.visible);
    // A plain write to the field, unlike SetPosition above, leaves the stored level at 9, so the
    // switch back must restore the bar from the mode.
    w.ScrollBarSkillLevel.position = 3; // whatever the bar held meanwhile
    rig.SelectMode(HumanVsComputer);
    EXPECT_TRUE(w.ScrollBarSkillLevel.visible);
    EXPECT_EQ(w.ScrollBarSkillLevel.position, 9);
    EXPECT_EQ(w.grpboxSkillLevel.caption, "SKILL LEVEL=9");
    EXPECT_EQ(rig.game.GameModes()[HumanVsComputer].SkillLevel[1], 1);
    EXPECT_EQ(rig.game.GameModes()[ComputerVsComputer].SkillLevel[2], 11);
}

TEST(ModeSwitch, AMenuChoiceRunsTheSwitchOnceAlsoForTheSelectedMode) {
    GameRig rig;
    rig.SelectMode(ComputerVsComputer);
    EXPECT_EQ(rig.window.tabsetGameMode.index, ComputerVsComputer);
    EXPECT_EQ(rig.State().CurrentMode, ComputerVsComputer);
    EXPECT_EQ(rig.sound.Count(RecordingSound::Play(SoundIntro)), 1);
    EXPECT_EQ(rig.window.panelName1.caption, "COMP #1");

    // Cleared so that finding it true again proves the second switch ran.
    rig.State().FlashInformation = false;
    rig.SelectMode(ComputerVsComputer);
    // One more than before: 1 would mean the repeated choice was ignored, 3 that it ran twice.
    EXPECT_EQ(rig.sound.Count(RecordingSound::Play(SoundIntro)), 2);
    EXPECT_EQ(rig.sound.Count("stop"), 2);
    EXPECT_TRUE(rig.State().FlashInformation);
}

TEST(ModeSwitch, QuitLocksItsButtonsPausesAndCloses) {
    for (const bool fromMenu : {false, true}) {
        GameRig rig;
        rig.SelectMode(HumanVsComputer);
        bool lockedDuringPause = false;
        // No real count is -1, so the check for 0 also proves the callback ran.
        int closedDuringPause = -1;
        rig.pump.At(0.2, [&] {
            auto& w = rig.window;
            lockedDuringPause =
                !w.btnQuit.enabled && !w.btnStartStop.enabled && !w.menuExit.enabled;
            closedDuringPause = w.form.closeCount;
        });
        const double start = rig.clock.Elapsed();
        if (fromMenu) {
            rig.game.menuExitClick();
        } else {
            rig.game.btnQuitClick();
        }
        EXPECT_NEAR(rig.clock.Elapsed() - start, 0.5, 0.06);
        EXPECT_TRUE(lockedDuringPause);
        // Still open 0.2 s into the pause and closed once after it.
        EXPECT_EQ(closedDuringPause, 0);
        EXPECT_EQ(rig.window.form.closeCount, 1);
    }
}

} // namespace
} // namespace qubrixel
