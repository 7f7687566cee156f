// SPDX-License-Identifier: MIT
#include "setup/ProgramFiles.h"

#include "support/FakeFileLocations.h"
#include "support/FakeModulePath.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::FakeFileLocations;
using testing::FakeModulePath;

// Checks where the program expects its help, settings, sound and book files, using a faked program
// path and a faked set of existing files. Names beside the program come from its path with the
// extension replaced, under the rules of the given PathStyle. Lookups try the program's directory
// first and the installed share directory second, and they differ in what they return when neither
// has the file. Several tests change one FakeFileLocations step by step, so the order of their
// checks matters.
TEST(ProgramFiles, EveryFileSitsBesideTheProgramInBothPathStyles) {
    // The dot in games.d belongs to a directory and must not be taken for the start of an
    // extension; otherwise the help file would become /home/player/games.HLP.
    const FakeModulePath posix("/home/player/games.d/qubrixel");
    EXPECT_EQ(HelpFileName(posix, PathStyle::Posix), "/home/player/games.d/qubrixel.HLP");
    EXPECT_EQ(HelpIndexFileName(posix, PathStyle::Posix), "/home/player/games.d/qubrixel.GID");
    EXPECT_EQ(SettingsFileName(posix, PathStyle::Posix), "/home/player/games.d/qubrixel.INI");
    const FakeModulePath windows("C:\\GAMES.D\\QUBRIXEL.EXE");
    EXPECT_EQ(HelpFileName(windows, PathStyle::Windows), "C:\\GAMES.D\\QUBRIXEL.HLP");
    EXPECT_EQ(HelpIndexFileName(windows, PathStyle::Windows), "C:\\GAMES.D\\QUBRIXEL.GID");
    // A drive letter without a backslash: the colon ends the directory part, and no separator may
    // be added after it.
    const FakeModulePath drive("A:QUBRIXEL");
    EXPECT_EQ(HelpFileName(drive, PathStyle::Windows), "A:QUBRIXEL.HLP");
}

TEST(ProgramFiles, TheHelpViewerLooksBesideTheProgramThenInTheInstalledFiles) {
    const FakeModulePath installed("/usr/bin/qubrixel");
    FakeFileLocations locations;
    locations.Share = "/usr/share/qubrixel";
    EXPECT_EQ(HelpSearchDirectories(installed, &locations, PathStyle::Posix),
              (std::vector<std::string>{"/usr/bin/", "/usr/share/qubrixel/"}));
    // An empty share directory counts as none and adds no entry, not even a lone "/". A null
    // locations pointer gives the same list.
    locations.Share.clear();
    EXPECT_EQ(HelpSearchDirectories(installed, &locations, PathStyle::Posix),
              (std::vector<std::string>{"/usr/bin/"}));
    EXPECT_EQ(HelpSearchDirectories(installed, nullptr, PathStyle::Posix),
              (std::vector<std::string>{"/usr/bin/"}));

    const FakeModulePath windows("C:\\GAMES\\QUBRIXEL.EXE");
    // The separator added at the end follows the path style, so here it is a backslash.
    locations.Share = "C:\\PROGRA~1\\QUBRIXEL";
    EXPECT_EQ(HelpSearchDirectories(windows, &locations, PathStyle::Windows),
              (std::vector<std::string>{"C:\\GAMES\\", "C:\\PROGRA~1\\QUBRIXEL\\"}));
}

TEST(ProgramFiles, TheHelpFileIsTheOneTheViewerWouldOpen) {
    const FakeModulePath installed("/usr/bin/qubrixel");
    FakeFileLocations locations;
    // Share keeps the fake's default here, which has to be /usr/share/qubrixel for this file to be
    // found.
    locations.Files = {"/usr/share/qubrixel/qubrixel.HLP"};
    EXPECT_EQ(HelpFilePath(installed, &locations, PathStyle::Posix),
              "/usr/share/qubrixel/qubrixel.HLP");
    // Now both copies exist, and the one beside the program wins.
    locations.Files.insert("/usr/bin/qubrixel.HLP");
    EXPECT_EQ(HelpFilePath(installed, &locations, PathStyle::Posix), "/usr/bin/qubrixel.HLP");
    locations.Files.clear();
    EXPECT_EQ(HelpFilePath(installed, &locations, PathStyle::Posix), "/usr/bin/qubrixel.HLP")
        << "missing everywhere: named beside, where the copy reports it";
    EXPECT_EQ(HelpFilePath(installed, nullptr, PathStyle::Posix), "/usr/bin/qubrixel.HLP");

    // A file inside the given directory is shortened to its bare name; a file elsewhere, as in the
    // next check, keeps its full path.
    EXPECT_EQ(NameFrom("/usr/bin/", "/usr/bin/qubrixel.HLP", PathStyle::Posix), "qubrixel.HLP");
    EXPECT_EQ(NameFrom("/usr/bin/", "/usr/share/qubrixel/qubrixel.HLP", PathStyle::Posix),
              "/usr/share/qubrixel/qubrixel.HLP");
    EXPECT_EQ(NameFrom("C:\\Q\\", "C:\\Q\\QUBRIXEL.INI", PathStyle::Windows), "QUBRIXEL.INI");
}

TEST(ProgramFiles, TheSoundsBesideTheProgramElseTheInstalledOnesElseNone) {
    const FakeModulePath build("/work/build/qubrixel");
    FakeFileLocations locations;
    // The set holds directories as well as files. They are listed without a trailing slash, while
    // the result carries one so that a file name can be appended.
    locations.Files = {"/work/build/sounds", "/usr/share/qubrixel/sounds"};
    EXPECT_EQ(SoundsDirectory(build, locations, PathStyle::Posix), "/work/build/sounds/");
    locations.Files = {"/usr/share/qubrixel/sounds"};
    EXPECT_EQ(SoundsDirectory(build, locations, PathStyle::Posix), "/usr/share/qubrixel/sounds/");
    locations.Files.clear();
    // Unlike the help file and the book, missing sounds give an empty string and not the place
    // beside the program.
    EXPECT_EQ(SoundsDirectory(build, locations, PathStyle::Posix), "");
}

TEST(ProgramFiles, ThePerfectBookBesideTheProgramElseTheInstalledOneElseTheMissingOneBeside) {
    const FakeModulePath build("/work/build/qubrixel");
    FakeFileLocations locations;
    locations.Files = {"/work/build/perfect.book", "/usr/share/qubrixel/perfect.book"};
    EXPECT_EQ(PerfectBookPath(build, locations, PathStyle::Posix), "/work/build/perfect.book");
    locations.Files = {"/usr/share/qubrixel/perfect.book"};
    EXPECT_EQ(PerfectBookPath(build, locations, PathStyle::Posix),
              "/usr/share/qubrixel/perfect.book");
    // Missing everywhere: the message names the place beside the program.
    locations.Files.clear();
    EXPECT_EQ(PerfectBookPath(build, locations, PathStyle::Posix), "/work/build/perfect.book");
    // Without a share directory there is no second place to look, and the answer stays the same.
    locations.Share.clear();
    EXPECT_EQ(PerfectBookPath(build, locations, PathStyle::Posix), "/work/build/perfect.book");
}

TEST(ProgramFiles, TheHelpViewerIsGivenTheHelpFileWithoutADirectory) {
    EXPECT_EQ(
        HelpFileNameForViewer(FakeModulePath("C:\\GAMES.D\\QUBRIXEL.EXE"), PathStyle::Windows),
        "QUBRIXEL.HLP");
    // The drive prefix counts as a directory and is removed too.
    EXPECT_EQ(HelpFileNameForViewer(FakeModulePath("A:QUBRIXEL"), PathStyle::Windows),
              "QUBRIXEL.HLP");
    EXPECT_EQ(
        HelpFileNameForViewer(FakeModulePath("/home/player/games.d/qubrixel"), PathStyle::Posix),
        "qubrixel.HLP");
    // Any extension is replaced, not just .EXE, and the capital letter of the name is kept.
    EXPECT_EQ(HelpFileNameForViewer(FakeModulePath("/opt/q.d/Qubrixel.bin"), PathStyle::Posix),
              "Qubrixel.HLP");
}

} // namespace
} // namespace qubrixel
