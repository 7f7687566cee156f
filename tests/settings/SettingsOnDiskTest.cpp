// SPDX-License-Identifier: MIT
// The settings file through the real profile writer, in a temporary directory.
#include "qt/IniProfile.h"
#include "settings/DefaultSection.h"
#include "settings/SettingsFile.h"
#include "support/FakeModulePath.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A section of mode 0 or 1 is the demonstration's without its delays, under its own names.
std::string DefaultSection(const char* section, const char* name1, const char* name2) {
    std::string text =
        Replace(kCompVsCompDefaults, "[COMP_VS_COMP]", std::string("[") + section + "]");
    text = Replace(text, "1NAME=COMP #1", std::string("1NAME=") + name1);
    text = Replace(text, "2NAME=COMP #2", std::string("2NAME=") + name2);
    return Replace(text, "DELAYMOVES=3\nDELAYGAMES=5\n", "");
}

class SettingsOnDisk : public ::testing::Test {
protected:
    void SetUp() override { module_.SetFileName((dir_ / "qubrixel").string()); }
    std::string FileBytes() const { return testing::FileBytes(ini_); }
    std::size_t EntriesInDirectory() const { return temp_.Entries().size(); }

    testing::TempDir temp_{"qubrixel-settings"};
    const fs::path& dir_ = temp_.Path();
    std::string ini_ = (dir_ / "qubrixel.INI").string();
    testing::FakeModulePath module_;
    testing::ScriptedMessageBoxes boxes_;
};

TEST_F(SettingsOnDisk, FirstSelectionWritesTheThreeDefaultSections) {
    IniProfile profile;
    SettingsFile settings(profile, boxes_, module_);
    settings.SelectModeParameters(1);

    EXPECT_EQ(FileBytes(), DefaultSection("HUMAN_VS_HUMAN", "PLAYER #1", "PLAYER #2") + "\n" +
                               DefaultSection("HUMAN_VS_COMP", "HUMAN", "COMPUTER") + "\n" +
                               kCompVsCompDefaults);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "File \"" + ini_ + "\" has been recreated");
    EXPECT_EQ(settings.Parameters.PlayerName[2], "COMPUTER");

    settings.SelectModeParameters(0); // the file exists now: no second recreate
    EXPECT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(settings.Parameters.PlayerName[1], "PLAYER #1");
}

TEST_F(SettingsOnDisk, AReadOnlyFileRefusesTheSaveAndKeepsTheOldValues) {
    IniProfile profile;
    SettingsFile settings(profile, boxes_, module_);
    settings.SelectModeParameters(1);
    fs::permissions(ini_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = FileBytes();
    boxes_.shown.clear();

    settings.Parameters.PlayerName[1] = "Ann";
    EXPECT_FALSE(settings.SaveModeParametersReporting(1));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].caption, "Error");
    EXPECT_EQ(boxes_.shown[0].text,
              "Error in writing to file \"" + ini_ + "\" - parameters not changed");
    EXPECT_EQ(FileBytes(), before);

    settings.SelectModeParameters(1);
    EXPECT_EQ(settings.Parameters.PlayerName[1], "HUMAN");
}

TEST_F(SettingsOnDisk, AWriteFailingPartWayNeverLeavesATruncatedFile) {
    {
        IniProfile profile;
        SettingsFile settings(profile, boxes_, module_);
        settings.SelectModeParameters(0);
    }
    // The fourth write of the save breaks off half-way through the temporary file.
    int calls = 0;
    IniProfile failing([&calls](int fd, const std::string& bytes) {
        if (++calls < 4) {
            return IniProfile::WriteAll(fd, bytes);
        }
        IniProfile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return false;
    });
    SettingsFile settings(failing, boxes_, module_);
    settings.LoadModeParameters(0);
    settings.Parameters.PlayerName[1] = "Ann";
    settings.Parameters.TimeLimit[1] = 9;
    settings.Parameters.ColorFont[1] = "65280";
    settings.Parameters.ColorBack[1] = "65535";
    EXPECT_FALSE(settings.SaveModeParameters(0));
    EXPECT_EQ(calls, 4);

    // The three keys before the failure are in; the file is otherwise whole.
    const std::string expected = FileBytes();
    std::string whole = DefaultSection("HUMAN_VS_HUMAN", "Ann", "PLAYER #2");
    whole = Replace(whole, "1TIMELIMIT=5", "1TIMELIMIT=9");
    whole = Replace(whole, "1COLORFONT=255", "1COLORFONT=65280");
    EXPECT_EQ(expected.substr(0, whole.size()), whole);
    EXPECT_EQ(expected.substr(whole.size()),
              "\n" + DefaultSection("HUMAN_VS_COMP", "HUMAN", "COMPUTER") + "\n" +
                  kCompVsCompDefaults);
    EXPECT_EQ(EntriesInDirectory(), 1u);
}

} // namespace
} // namespace qubrixel
