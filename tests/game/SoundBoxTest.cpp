// SPDX-License-Identifier: MIT
// A sound's error box is modal and lets timer ticks run beneath it, so a game can end on
// time while it is open. The game flow must neither go on with a game that ended there nor
// end one twice.
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::GameRig;
using testing::RecordingSound;

// The first time slot plays, a box stays open for `seconds` of virtual time.
void BoxOnFirstPlay(GameRig& rig, SoundSlot slot, double seconds) {
    rig.sound.onPlay = [&rig, slot, seconds, shown = false](SoundSlot played) mutable {
        if (played == slot && !shown) {
            shown = true;
            rig.RunFor(seconds);
        }
    };
}

TEST(SoundBox, BeneathTheFirstMoveSoundOnlyThatTurnsTimeCounts) {
    GameRig rig;
    rig.clock.SetSeconds(3600.0); // 01:00, long after any earlier turn's stamp
    rig.SelectMode(HumanVsHuman);
    BoxOnFirstPlay(rig, SoundMove1, 2.0);
    rig.PressStartStop();
    EXPECT_TRUE(rig.State().GameInProgress);
    EXPECT_EQ(rig.window.panelTimeLeft1.caption, "4:58");
    EXPECT_EQ(rig.window.panelMovePlayer1.caption, "??");
    EXPECT_TRUE(rig.Click(1));
}

TEST(SoundBox, ATurnLostOnTimeBeneathItsMoveSoundGetsNoInput) {
    GameRig rig;
    rig.Param(HumanVsHuman, "2TIMELIMIT", "1");
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    BoxOnFirstPlay(rig, SoundMove2, 61.0);
    ASSERT_TRUE(rig.Click(1));
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_EQ(rig.Information(), " PLAYER #2 loses on time");
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "1");
    EXPECT_NE(rig.window.panelMovePlayer2.caption, "??");
    EXPECT_FALSE(rig.window.panelSquares.enabled);
    EXPECT_FALSE(rig.Click(2));
    EXPECT_EQ(rig.window.btnStartStop.caption, "&New Game");
    EXPECT_TRUE(rig.window.btnStartStop.enabled);
}

TEST(SoundBox, TheTimeSoundsBoxEndsTheGameOnce) {
    GameRig rig;
    rig.Param(HumanVsHuman, "1TIMELIMIT", "0");
    rig.SelectMode(HumanVsHuman);
    BoxOnFirstPlay(rig, SoundTime2, 5.0);
    rig.PressStartStop();
    rig.sound.calls.clear();
    rig.RunFor(6.0);
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "1");
    EXPECT_EQ(rig.sound.calls,
              (std::vector<std::string>{"beep", RecordingSound::Play(SoundTime2)}));
    EXPECT_EQ(rig.window.btnStartStop.caption, "&New Game");
}

TEST(SoundBox, AWinSoundsBoxIsNoLossOnTimeForTheWinner) {
    GameRig rig;
    rig.Param(HumanVsHuman, "1TIMELIMIT", "1");
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    rig.RunFor(35.0);
    for (const int cell : {1, 17, 2, 18, 3, 19}) {
        ASSERT_TRUE(rig.Click(cell));
    }
    // Player 1 has 25 s left; the box stays open for 30 s after the winning move.
    BoxOnFirstPlay(rig, SoundForce1, 30.0);
    ASSERT_TRUE(rig.Click(4));
    EXPECT_EQ(rig.Information(), " PLAYER #1 wins");
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "1");
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "0");
    EXPECT_EQ(rig.sound.Count(RecordingSound::Play(SoundTime2)), 0);
    EXPECT_EQ(rig.State().WonLine, 1);
}

} // namespace
} // namespace qubrixel
