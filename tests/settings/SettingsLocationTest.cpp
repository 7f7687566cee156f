// SPDX-License-Identifier: MIT
// Where the settings file lives: beside a copy in a directory of its own, in the user's
// configuration directory for an installation the user cannot write to.
#include "settings/SettingsLocation.h"
#include "settings/SettingsFile.h"
#include "support/FakeFileLocations.h"
#include "support/FakeModulePath.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::FakeFileLocations;
using testing::FakeModulePath;

// Settings paths are checked at two levels over fake locations. The first test feeds a table of
// program paths straight to SettingsFilePath, which picks the directory by looking the program's
// own directory up among the writable ones. The fixture tests then run a whole SettingsFile over
// an in-memory profile, so the chosen path can also be seen in the folders made and files written.
// Writable directories have to be entered before the call that works the path out.
struct LocationCase {
    const char* program;
    PathStyle style;
    const char* writableDirectory; // "" for none
    const char* configHome;
    const char* expected;
};

TEST(SettingsLocation, BesideAWritableCopyElseInTheConfigurationDirectory) {
    // The fifth row has a writable directory that is not the program's, so it must not count. Its
    // configuration home already ends in a slash, which must not be doubled. The case of the
    // program's name carries over to the file, and a Windows .EXE ending gives way to .INI.
    const LocationCase cases[] = {
        // The build tree, a stick, the in-game installer's directory: beside the program.
        {"/home/player/qubrixel/qubrixel", PathStyle::Posix, "/home/player/qubrixel/",
         "/home/player/.config", "/home/player/qubrixel/qubrixel.INI"},
        {"/media/stick/qubrixel", PathStyle::Posix, "/media/stick/", "/home/player/.config",
         "/media/stick/qubrixel.INI"},
        {"C:\\QUBRIXEL\\QUBRIXEL.EXE", PathStyle::Windows, "C:\\QUBRIXEL\\", "C:\\Users\\p",
         "C:\\QUBRIXEL\\QUBRIXEL.INI"},
        // Installed system-wide: the same file name in the program's configuration folder.
        {"/usr/bin/qubrixel", PathStyle::Posix, "", "/home/player/.config",
         "/home/player/.config/qubrixel/qubrixel.INI"},
        {"/opt/games/bin/QUBRIXEL", PathStyle::Posix, "/home/player/", "/home/player/.config/",
         "/home/player/.config/qubrixel/QUBRIXEL.INI"},
        {"C:\\PROGRA~1\\QUBRIXEL.EXE", PathStyle::Windows, "", "C:\\Users\\p\\AppData",
         "C:\\Users\\p\\AppData\\qubrixel\\QUBRIXEL.INI"},
        // No configuration directory known: nowhere better than beside.
        {"/usr/bin/qubrixel", PathStyle::Posix, "", "", "/usr/bin/qubrixel.INI"},
    };
    for (const LocationCase& c : cases) {
        FakeFileLocations locations;
        // An empty entry stays out of the set, so these rows have no writable directory at all.
        if (*c.writableDirectory != '\0') {
            locations.Writable.insert(c.writableDirectory);
        }
        locations.Config = c.configHome;
        EXPECT_EQ(SettingsFilePath(FakeModulePath(c.program), locations, c.style), c.expected)
            << c.program << " with config home '" << c.configHome << "'";
    }
}

class SettingsFileLocation : public ::testing::Test {
protected:
    testing::MemoryProfile profile;
    testing::ScriptedMessageBoxes boxes;
    // Config is left at the fake's own default, which the tests below expect to be
    // /home/player/.config.
    FakeFileLocations locations;
};

TEST_F(SettingsFileLocation, AnInstalledProgramMakesItsConfigurationFolderAndWritesThere) {
    const FakeModulePath module("/usr/bin/qubrixel");
    SettingsFile settings(profile, boxes, module, &locations);
    // The memory profile starts without a file, so this first selection has to make the folder and
    // write the defaults.
    settings.SelectModeParameters(1);
    EXPECT_EQ(settings.IniFileName(), "/home/player/.config/qubrixel/qubrixel.INI");
    // One request for the program's own folder, without a final slash.
    EXPECT_EQ(locations.Made, std::vector<std::string>{"/home/player/.config/qubrixel"});
    EXPECT_TRUE(profile.FileExists("/home/player/.config/qubrixel/qubrixel.INI"));
    EXPECT_FALSE(profile.FileExists("/usr/bin/qubrixel.INI"));
    EXPECT_EQ(settings.Parameters.PlayerName[1], "HUMAN");
}

TEST_F(SettingsFileLocation, ACopyInAWritableDirectoryKeepsItsFileBesideAndMakesNothing) {
    const FakeModulePath module("/home/player/qubrixel/qubrixel");
    // The key keeps its final slash, in the form the lookup uses for the program's directory.
    locations.Writable.insert("/home/player/qubrixel/");
    SettingsFile settings(profile, boxes, module, &locations);
    settings.SelectModeParameters(0);
    EXPECT_EQ(settings.IniFileName(), "/home/player/qubrixel/qubrixel.INI");
    EXPECT_TRUE(locations.Made.empty());
    EXPECT_TRUE(profile.FileExists("/home/player/qubrixel/qubrixel.INI"));
}

TEST_F(SettingsFileLocation, TheFileFollowsTheExecutableAtEveryUse) {
    FakeModulePath module("/usr/bin/qubrixel");
    locations.Writable.insert("/home/player/qubrixel/");
    SettingsFile settings(profile, boxes, module, &locations);
    settings.BuildIniFileName();
    EXPECT_EQ(settings.IniFileName(), "/home/player/.config/qubrixel/qubrixel.INI");
    // A name remembered from the first build would still point to the configuration folder here.
    module.SetFileName("/home/player/qubrixel/qubrixel"); // the installed copy runs
    settings.BuildIniFileName();
    EXPECT_EQ(settings.IniFileName(), "/home/player/qubrixel/qubrixel.INI");
}

} // namespace
} // namespace qubrixel
