// SPDX-License-Identifier: MIT
// The settings file through the real profile writer, in a temporary directory.
#include "qt/IniProfile.h"
#include "qt/QtFileLocations.h"
#include "settings/DefaultSection.h"
#include "settings/SettingsFile.h"
#include "support/FakeModulePath.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <stdlib.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

// Checks how the settings file is created, loaded and saved on a real disk, by running
// SettingsFile over IniProfile in a temporary directory. The expected text of all three sections
// is derived from kCompVsCompDefaults, so the defaults are spelled out in one place. Tests select
// a mode to load its section, change Parameters in memory, save, and then compare the file's
// bytes, the recorded message boxes or a second load. Selecting a mode while the file is missing
// writes the defaults and shows a box, so tests that count later boxes clear the list in between.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is replaced, and it has to exist: otherwise find returns npos and
    // replace throws std::out_of_range, which fails the test.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A section of mode 0 or 1 is the demonstration's without its delays, under its own names.
std::string DefaultSection(const char* section, const char* name1, const char* name2) {
    std::string text =
        Replace(kCompVsCompDefaults, "[COMP_VS_COMP]", std::string("[") + section + "]");
    text = Replace(text, "1NAME=COMP #1", std::string("1NAME=") + name1);
    text = Replace(text, "2NAME=COMP #2", std::string("2NAME=") + name2);
    // These two lines end the constant, so the result stops after STATUSCOLORBACK=65535 and its
    // newline. The blank line between sections is added by the callers.
    return Replace(text, "DELAYMOVES=3\nDELAYGAMES=5\n", "");
}

class SettingsOnDisk : public ::testing::Test {
protected:
    void SetUp() override { module_.SetFileName((dir_ / "qubrixel").string()); }
    // The qualifier is needed: inside the class a plain FileBytes finds this member and not the
    // helper that takes a path.
    std::string FileBytes() const { return testing::FileBytes(ini_); }
    // A count of 1 means the settings file stands alone, with no temporary file left behind by a
    // save.
    std::size_t EntriesInDirectory() const { return temp_.Entries().size(); }

    // The order of these members matters: dir_ is bound to temp_.Path() and ini_ is built from
    // dir_, so temp_ has to be constructed before both.
    testing::TempDir temp_{"qubrixel-settings"};
    const fs::path& dir_ = temp_.Path();
    std::string ini_ = (dir_ / "qubrixel.INI").string();
    testing::FakeModulePath module_;
    testing::ScriptedMessageBoxes boxes_;
};

TEST_F(SettingsOnDisk, FirstSelectionWritesTheThreeDefaultSections) {
    IniProfile profile;
    SettingsFile settings(profile, boxes_, module_);
    // Mode 1 is HUMAN_VS_COMP, yet the missing file gets all three sections at once. That is why
    // mode 0 can be selected below without another box.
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

TEST_F(SettingsOnDisk, AProgramInADirectoryItCannotWriteKeepsItsFileInTheConfigurationHome) {
    // A directory that is not there takes no files, whoever runs the test.
    module_.SetFileName((dir_ / "usr" / "bin" / "qubrixel").string());
    // Keeps the configuration home inside the temporary directory. It is declared before the
    // objects that depend on it, so the variable is restored only after they are gone.
    testing::ScopedEnv config("XDG_CONFIG_HOME", (dir_ / "config").c_str());
    QtFileLocations locations(module_, "../share/qubrixel");
    IniProfile profile;
    SettingsFile settings(profile, boxes_, module_, &locations);
    settings.SelectModeParameters(1);

    // The fixture's ini_ names the place beside the program and does not apply here. The test
    // creates neither config nor config/qubrixel, so the save has to make both.
    const std::string ini = (dir_ / "config" / "qubrixel" / "qubrixel.INI").string();
    EXPECT_EQ(settings.IniFileName(), ini);
    EXPECT_EQ(testing::FileBytes(ini), DefaultSection("HUMAN_VS_HUMAN", "PLAYER #1", "PLAYER #2") +
                                           "\n" +
                                           DefaultSection("HUMAN_VS_COMP", "HUMAN", "COMPUTER") +
                                           "\n" + kCompVsCompDefaults);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "File \"" + ini + "\" has been recreated");
    EXPECT_FALSE(fs::exists(dir_ / "usr"));
}

TEST_F(SettingsOnDisk, AReadOnlyFileRefusesTheSaveAndKeepsTheOldValues) {
    IniProfile profile;
    SettingsFile settings(profile, boxes_, module_);
    settings.SelectModeParameters(1);
    fs::permissions(ini_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = FileBytes();
    // Drops the box about the recreated file, so that the count below covers the refused save
    // alone.
    boxes_.shown.clear();

    settings.Parameters.PlayerName[1] = "Ann";
    EXPECT_FALSE(settings.SaveModeParametersReporting(1));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].caption, "Error");
    EXPECT_EQ(boxes_.shown[0].text,
              "Error in writing to file \"" + ini_ + "\" - parameters not changed");
    EXPECT_EQ(FileBytes(), before);

    // Reads the file again: HUMAN shows that Ann never reached it.
    settings.SelectModeParameters(1);
    EXPECT_EQ(settings.Parameters.PlayerName[1], "HUMAN");
}

// A settings file followed by 2 GB of NULs (sparse): read from its start, never cut by a save.
TEST_F(SettingsOnDisk, AHugeFileIsReadAndItsSaveFailsWithTheWriteMessage) {
    {
        IniProfile profile;
        SettingsFile settings(profile, boxes_, module_);
        settings.SelectModeParameters(1);
        settings.Parameters.PlayerName[1] = "Ann";
        ASSERT_TRUE(settings.SaveModeParametersReporting(1));
    }
    // 2 << 30 is 2147483648, one more than a signed 32-bit int can hold, so the shift is done in
    // uintmax_t.
    const std::uintmax_t huge = std::uintmax_t{2} << 30;
    fs::resize_file(ini_, huge);
    boxes_.shown.clear();
    // New objects hold nothing from the block above, so Ann can only have come from the start of
    // the huge file.
    IniProfile profile;
    SettingsFile settings(profile, boxes_, module_);
    settings.SelectModeParameters(1);
    EXPECT_EQ(settings.Parameters.PlayerName[1], "Ann");
    EXPECT_EQ(settings.Parameters.PlayerName[2], "COMPUTER");
    EXPECT_TRUE(boxes_.shown.empty()) << "nothing recreated";

    settings.Parameters.PlayerName[1] = "Bo";
    EXPECT_FALSE(settings.SaveModeParametersReporting(1));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].caption, "Error");
    EXPECT_EQ(boxes_.shown[0].text,
              "Error in writing to file \"" + ini_ + "\" - parameters not changed");
    // The unchanged size shows that the failed save did not cut the file, and the reload below
    // that Bo was not written over Ann.
    EXPECT_EQ(fs::file_size(ini_), huge);
    settings.SelectModeParameters(1);
    EXPECT_EQ(settings.Parameters.PlayerName[1], "Ann");
    EXPECT_EQ(EntriesInDirectory(), 1u);
}

TEST_F(SettingsOnDisk, ASaveFailingPartWayLeavesTheFileAsItWas) {
    {
        IniProfile profile;
        SettingsFile settings(profile, boxes_, module_);
        settings.SelectModeParameters(0);
    }
    const std::string before = FileBytes();
    int calls = 0;
    // Stands in for a disk that fills up: half of the bytes reach the descriptor, then the write
    // reports failure. The old file can only survive this if the new bytes go somewhere else
    // first.
    IniProfile failing([&calls](int fd, const std::string& bytes) {
        ++calls;
        IniProfile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return false;
    });
    SettingsFile settings(failing, boxes_, module_);
    settings.LoadModeParameters(0);
    settings.Parameters.PlayerName[1] = "Ann";
    settings.Parameters.TimeLimit[1] = 9;
    EXPECT_FALSE(settings.SaveModeParameters(0));
    EXPECT_EQ(calls, 1); // one rewrite for the whole section
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(EntriesInDirectory(), 1u);
}

// Whatever a load gives, a save writes back and the next load gives again.
TEST_F(SettingsOnDisk, LoadSaveLoadGivesTheSameValues) {
    // This makes 259 characters. A cut at 255 keeps the 254 letters and the blank, and the blank
    // has to go too, or the next load could give a different name.
    const std::string name300 = std::string(254, 'n') + " tail";
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const ModeParameters&)> check;
    };
    // Each file holds only the keys its check looks at. A lone CR ends a value just as LF does, so
    // "Al\rice" loads as "Al". The two colours must lose the blanks and tabs next to the cut:
    // "123456 \t789" loads as "123456".
    const Case cases[] = {
        {"lone CR inside a value of an LF file", "[HUMAN_VS_COMP]\n1NAME=Al\rice\n2NAME=Bo\n",
         [](auto& m) {
             EXPECT_EQ(m.PlayerName[1], "Al");
             EXPECT_EQ(m.PlayerName[2], "Bo");
         }},
        {"a file of CR line ends", "[HUMAN_VS_COMP]\r1NAME=Cy\r1TIMELIMIT=7\rSOUNDBEEP=0\r",
         [](auto& m) {
             EXPECT_EQ(m.PlayerName[1], "Cy");
             EXPECT_EQ(m.TimeLimit[1], 7);
             EXPECT_FALSE(m.SoundBeep);
         }},
        {"colour cut before a tab", "[HUMAN_VS_COMP]\n1COLORFONT=1234567\t89\n",
         [](auto& m) { EXPECT_EQ(m.ColorFont[1], "1234567"); }},
        {"colour cut before blanks", "[HUMAN_VS_COMP]\nSTATUSCOLORBACK=123456 \t789\n",
         [](auto& m) { EXPECT_EQ(m.StatusColorBack, "123456"); }},
        {"name cut at 255 before a blank", "[HUMAN_VS_COMP]\n1NAME=" + name300 + "\n",
         [&](auto& m) { EXPECT_EQ(m.PlayerName[1], std::string(254, 'n')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // it is loaded. Binary mode keeps the CR and LF bytes as written.
        std::ofstream(ini_, std::ios::binary | std::ios::trunc) << c.file;
        IniProfile profile;
        SettingsFile settings(profile, boxes_, module_);
        settings.SelectModeParameters(1);
        c.check(settings.Parameters);
        const ModeParameters first = settings.Parameters;
        EXPECT_TRUE(settings.SaveModeParametersReporting(1));
        // Clears the loaded values, so that the comparisons below cannot pass on what was left in
        // memory.
        settings.Parameters = ModeParameters{};
        settings.SelectModeParameters(1);
        const ModeParameters& again = settings.Parameters;
        EXPECT_EQ(again.PlayerName, first.PlayerName);
        EXPECT_EQ(again.TimeLimit, first.TimeLimit);
        EXPECT_EQ(again.ColorFont, first.ColorFont);
        EXPECT_EQ(again.ColorBack, first.ColorBack);
        EXPECT_EQ(again.StatusColorFont, first.StatusColorFont);
        EXPECT_EQ(again.StatusColorBack, first.StatusColorBack);
        EXPECT_EQ(again.SoundBeep, first.SoundBeep);
        EXPECT_EQ(again.SoundFile, first.SoundFile);
    }
    // Covers all the cases: no file was taken for missing and no save reported an error.
    EXPECT_TRUE(boxes_.shown.empty());
}

} // namespace
} // namespace qubrixel
