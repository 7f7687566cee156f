// SPDX-License-Identifier: MIT
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::GameRig;
using testing::RecordingSound;

// Whatever the dialog did, the mode is selected again: the file is read back and applied.
TEST(ParametersMenu, ReselectsTheModeAfterTheDialogWhateverItsResult) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.game.ContextForTests().modes[HumanVsHuman].Wins = {0, 2, 1};
    rig.window.panelNumberOfMoves.caption = "7";
    rig.sound.calls.clear();
    // The dialog writes the file, as its OK or its nested dialog would; Cancel writes nothing.
    rig.windows.onCall = [&](const std::string& call) {
        if (call == "parameters") {
            rig.Param(HumanVsHuman, "1NAME", "Zed");
            rig.Param(HumanVsHuman, "1COLORFONT", "65280");
        }
    };

    rig.game.menuChangeParametersClick();

    EXPECT_EQ(rig.windows.calls.back(), "parameters");
    EXPECT_EQ(rig.State().CurrentMode, HumanVsHuman);
    EXPECT_EQ(rig.window.panelName1.caption, "Zed");
    EXPECT_EQ(rig.window.panelName1.fontColor, 65280u);
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "2");
    EXPECT_EQ(rig.window.panelNumberOfMoves.caption, "0");
    EXPECT_EQ(rig.sound.calls,
              (std::vector<std::string>{"stop", RecordingSound::Play(SoundIntro)}));
}

} // namespace
} // namespace qubrixel
