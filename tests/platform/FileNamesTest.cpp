// SPDX-License-Identifier: MIT
#include "platform/FileNames.h"
#include "platform/ProgramPath.h"
#include "support/FakeModulePath.h"

#include <gtest/gtest.h>

#include <string>

namespace qubrixel {
namespace {

// One path with the results expected from the three functions; withIni is the path after its
// extension is changed to .INI.
struct PathCase {
    PathStyle style;
    const char* path;
    const char* fileName;
    const char* directory;
    const char* withIni;
};

class FileNameRules : public ::testing::TestWithParam<PathCase> {};

// The style is passed in with each case, so Windows rules are tested on any system.
TEST_P(FileNameRules, SplitAndChangeExtension) {
    const PathCase& c = GetParam();
    EXPECT_EQ(FileNamePart(c.path, c.style), c.fileName);
    EXPECT_EQ(DirectoryPart(c.path, c.style), c.directory);
    EXPECT_EQ(ChangeExtension(c.path, ".INI", c.style), c.withIni);
    // The two parts always make up the whole path again.
    EXPECT_EQ(DirectoryPart(c.path, c.style) + FileNamePart(c.path, c.style), c.path);
}

// Short names keep the table below readable; the limit tests use P as well.
constexpr auto W = PathStyle::Windows;
constexpr auto P = PathStyle::Posix;

// Only a dot in the file name starts an extension, and the last one counts: OLD.DIR keeps its dot
// while QUBRIXEL gains .INI, and Q.TAR.GZ becomes Q.TAR.INI. A path without a file name simply
// gets .INI at its end. Under Windows rules a slash, a backslash or a drive's colon ends the
// directory; under Posix rules just the slash does.
INSTANTIATE_TEST_SUITE_P(
    BothStyles, FileNameRules,
    ::testing::Values(
        PathCase{W, R"(C:\GAMES\QUBRIXEL.EXE)", "QUBRIXEL.EXE", R"(C:\GAMES\)",
                 R"(C:\GAMES\QUBRIXEL.INI)"},
        PathCase{W, "A:QUBRIXEL.EXE", "QUBRIXEL.EXE", "A:", "A:QUBRIXEL.INI"},
        PathCase{W, R"(C:\OLD.DIR\QUBRIXEL)", "QUBRIXEL", R"(C:\OLD.DIR\)",
                 R"(C:\OLD.DIR\QUBRIXEL.INI)"},
        PathCase{W, "C:/GAMES/QUBRIXEL.EXE", "QUBRIXEL.EXE", "C:/GAMES/", "C:/GAMES/QUBRIXEL.INI"},
        PathCase{W, R"(C:\GAMES\)", "", R"(C:\GAMES\)", R"(C:\GAMES\.INI)"},
        PathCase{W, R"(C:\GAMES\Q.TAR.GZ)", "Q.TAR.GZ", R"(C:\GAMES\)", R"(C:\GAMES\Q.TAR.INI)"},
        PathCase{W, "QUBRIXEL.EXE", "QUBRIXEL.EXE", "", "QUBRIXEL.INI"},
        PathCase{W, "", "", "", ".INI"},
        PathCase{P, "/home/u/qubrixel", "qubrixel", "/home/u/", "/home/u/qubrixel.INI"},
        PathCase{P, "/home/u.v/qubrixel", "qubrixel", "/home/u.v/", "/home/u.v/qubrixel.INI"},
        PathCase{P, "/opt/q/qubrixel.bin", "qubrixel.bin", "/opt/q/", "/opt/q/qubrixel.INI"},
        PathCase{P, "/opt/q/", "", "/opt/q/", "/opt/q/.INI"},
        // Backslash and colon are ordinary characters in a Linux file name.
        PathCase{P, R"(/tmp/a:b\c.d)", R"(a:b\c.d)", "/tmp/", R"(/tmp/a:b\c.INI)"},
        PathCase{P, "qubrixel", "qubrixel", "", "qubrixel.INI"}));

TEST(FileNameLimits, ResultsAreCutAt255Characters) {
    // The directory has 252 characters and the path 260. With .INI it would be 264, so the cut at
    // 255 leaves "qub" of the name and nothing of the extension.
    const std::string dir = "/" + std::string(250, 'd') + "/";
    const std::string path = dir + "qubrixel";
    const std::string changed = ChangeExtension(path, ".INI", P);
    EXPECT_EQ(changed.size(), 255u);
    EXPECT_EQ(changed, (path + ".INI").substr(0, 255));
    EXPECT_EQ(DirectoryPart("/" + std::string(300, 'd') + "/x", P).size(), 255u);
    EXPECT_EQ(FileNamePart("/" + std::string(300, 'f'), P), std::string(255, 'f'));
}

// The native style takes no argument and depends on the build, so this expectation belongs to a
// Linux build.
TEST(FileNameLimits, NativeStyleOnLinuxIsPosix) {
    EXPECT_EQ(NativePathStyle(), PathStyle::Posix);
}

TEST(ProgramPath, IsTheModuleFileNameCutAt255) {
    testing::FakeModulePath module("/usr/games/qubrixel");
    EXPECT_EQ(ProgramPath(module), "/usr/games/qubrixel");
    // The name is changed on the same object, so ProgramPath has to ask it again instead of
    // keeping the first answer. Of 301 characters the slash and 254 letters remain.
    module.SetFileName("/" + std::string(300, 'p'));
    EXPECT_EQ(ProgramPath(module), "/" + std::string(254, 'p'));
}

} // namespace
} // namespace qubrixel
