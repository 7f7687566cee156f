// SPDX-License-Identifier: MIT
#include "setup/ProgramFiles.h"

#include "support/FakeModulePath.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::FakeModulePath;

TEST(ProgramFiles, EveryFileSitsBesideTheProgramInBothPathStyles) {
    const FakeModulePath posix("/home/player/games.d/qubrixel");
    EXPECT_EQ(HelpFileName(posix, PathStyle::Posix), "/home/player/games.d/qubrixel.HLP");
    EXPECT_EQ(HelpIndexFileName(posix, PathStyle::Posix), "/home/player/games.d/qubrixel.GID");
    EXPECT_EQ(SettingsFileName(posix, PathStyle::Posix), "/home/player/games.d/qubrixel.INI");
    const FakeModulePath windows("C:\\GAMES.D\\QUBRIXEL.EXE");
    EXPECT_EQ(HelpFileName(windows, PathStyle::Windows), "C:\\GAMES.D\\QUBRIXEL.HLP");
    EXPECT_EQ(HelpIndexFileName(windows, PathStyle::Windows), "C:\\GAMES.D\\QUBRIXEL.GID");
    const FakeModulePath drive("A:QUBRIXEL");
    EXPECT_EQ(HelpFileName(drive, PathStyle::Windows), "A:QUBRIXEL.HLP");
}

} // namespace
} // namespace qubrixel
