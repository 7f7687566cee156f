// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"
#include "support/FakeModulePath.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <string>

namespace qubrixel {
namespace {

using testing::FakeModulePath;
using testing::MemoryProfile;
using testing::ScriptedMessageBoxes;

const char* const kIni = "/home/player/games/qubrixel.INI";

const char* const kCompVsCompDefaults = "[COMP_VS_COMP]\n"
                                        "1NAME=COMP #1\n"
                                        "1TIMELIMIT=5\n"
                                        "1COLORFONT=255\n"
                                        "1COLORBACK=0\n"
                                        "1SOUNDMOVE=(none)\n"
                                        "1SOUNDFORCE=(none)\n"
                                        "1SOUNDTIME=(none)\n"
                                        "1SOUNDFORFEIT=(none)\n"
                                        "2NAME=COMP #2\n"
                                        "2TIMELIMIT=5\n"
                                        "2COLORFONT=16711680\n"
                                        "2COLORBACK=0\n"
                                        "2SOUNDMOVE=(none)\n"
                                        "2SOUNDFORCE=(none)\n"
                                        "2SOUNDTIME=(none)\n"
                                        "2SOUNDFORFEIT=(none)\n"
                                        "SOUNDBEEP=1\n"
                                        "SOUNDMEDIA=0\n"
                                        "SCREENDELAY=0\n"
                                        "SOUNDINTRO=(none)\n"
                                        "SOUNDDRAW=(none)\n"
                                        "STATUSCOLORFONT=0\n"
                                        "STATUSCOLORBACK=65535\n"
                                        "DELAYMOVES=3\n"
                                        "DELAYGAMES=5\n";

struct SettingsFixture : ::testing::Test {
    MemoryProfile profile;
    ScriptedMessageBoxes boxes;
    FakeModulePath module;
    SettingsFile settings{profile, boxes, module};
};

TEST_F(SettingsFixture, SelectingAModeWithoutAFileRecreatesAllThreeSections) {
    settings.SelectModeParameters(1);

    EXPECT_EQ(settings.IniFileName(), kIni);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "File \"/home/player/games/qubrixel.INI\" has been recreated");
    EXPECT_EQ(boxes.shown[0].icon, "none");
    EXPECT_EQ(settings.Parameters.PlayerName[1], "HUMAN");
    EXPECT_EQ(settings.Parameters.PlayerName[2], "COMPUTER");

    const std::string text = profile.Text(kIni);
    const std::string modeTwo = text.substr(text.find("[COMP_VS_COMP]"));
    EXPECT_EQ(modeTwo, kCompVsCompDefaults);
    ASSERT_NE(profile.Sections(kIni), nullptr);
    ASSERT_EQ(profile.Sections(kIni)->size(), 3u);
    EXPECT_EQ((*profile.Sections(kIni))[0].name, "HUMAN_VS_HUMAN");
    EXPECT_EQ((*profile.Sections(kIni))[1].name, "HUMAN_VS_COMP");
}

} // namespace
} // namespace qubrixel
