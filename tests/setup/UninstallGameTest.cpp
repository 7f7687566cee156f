// SPDX-License-Identifier: MIT
#include "setup/UninstallGame.h"

#include "setup/ProgramFiles.h"

#include "support/FakeModulePath.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

// Builds the list of names shown for removal: the program, its settings, help and help index
// files, and the program's directory. The settings and help paths are passed in, while the index
// name follows from the help path. A file in the program's directory is listed by its bare name
// and one elsewhere by its full path.
TEST(UninstallGame, ListsTheFourNamesOfTheStemAndTheDirectory) {
    const struct {
        const char* path;
        PathStyle style;
        RemovalList list;
    } cases[] = {
        {"C:\\QUBRIXEL\\QUBRIXEL.EXE",
         PathStyle::Windows,
         {"QUBRIXEL.EXE", "QUBRIXEL.INI", "QUBRIXEL.HLP", "QUBRIXEL.GID", "C:\\QUBRIXEL\\"}},
        {"/home/player/qubrixel/qubrixel",
         PathStyle::Posix,
         {"qubrixel", "qubrixel.INI", "qubrixel.HLP", "qubrixel.GID", "/home/player/qubrixel/"}},
        {"/opt/v1.2/qubrixel",
         PathStyle::Posix,
         {"qubrixel", "qubrixel.INI", "qubrixel.HLP", "qubrixel.GID", "/opt/v1.2/"}},
    };
    // In /opt/v1.2/qubrixel the only dot is in the directory, so the stem must still come out as
    // qubrixel.
    for (const auto& c : cases) {
        const testing::FakeModulePath module(c.path);
        // These helpers place both files beside the program, so each name here loses its
        // directory.
        const RemovalList list = UninstallFormNames(module, SettingsFileName(module, c.style),
                                                    HelpFileName(module, c.style), c.style);
        EXPECT_EQ(list.exeName, c.list.exeName) << c.path;
        EXPECT_EQ(list.iniName, c.list.iniName) << c.path;
        EXPECT_EQ(list.hlpName, c.list.hlpName) << c.path;
        EXPECT_EQ(list.gidName, c.list.gidName) << c.path;
        EXPECT_EQ(list.directory, c.list.directory) << c.path;
    }
}

TEST(UninstallGame, FilesOutsideTheProgramsDirectoryAreNamedWithTheirPaths) {
    const testing::FakeModulePath installed("/usr/bin/qubrixel");
    const RemovalList list =
        UninstallFormNames(installed, "/home/player/.config/qubrixel/qubrixel.INI",
                           "/usr/share/qubrixel/qubrixel.HLP", PathStyle::Posix);
    EXPECT_EQ(list.exeName, "qubrixel");
    EXPECT_EQ(list.iniName, "/home/player/.config/qubrixel/qubrixel.INI");
    EXPECT_EQ(list.hlpName, "/usr/share/qubrixel/qubrixel.HLP");
    // Swapping the extension of the help path gives this name; starting from the program's path
    // would give a bare qubrixel.GID instead.
    EXPECT_EQ(list.gidName, "/usr/share/qubrixel/qubrixel.GID") << "beside the help file";
    EXPECT_EQ(list.directory, "/usr/bin/");
}

} // namespace
} // namespace qubrixel
