// SPDX-License-Identifier: MIT
// The saved-game file over the real file system: what a user may pick in the open dialog.
#include "qt/PosixFileSystem.h"
#include "record/SavedGameFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace qubrixel {
namespace {

TEST(SavedGameOnDisk, APipeOrALinkToADeviceIsNoOrdinaryFile) {
    testing::TempDir dir("qubrixel-savedgame");
    const std::string fifo = (dir / "fifo.QGM").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = (dir / "zero.QGM").string();
    std::filesystem::create_symlink("/dev/zero", zero);
    PosixFileSystem files;
    // Neither blocks nor reads without end.
    for (const std::string& path : {fifo, zero}) {
        EXPECT_EQ(OpenGameFile(files, path).message,
                  "Cannot open \"" + path + "\": it is not an ordinary file.");
    }
    const std::string game = (dir / "game.QGM").string();
    std::ofstream(game) << "Qubrixel saved game 1\rMode=Human vs Human\rName1=A\rLevel1=1\r"
                           "Name2=B\rLevel2=1\rFirst=1\rMove=22\r";
    const OpenedGame opened = OpenGameFile(files, game);
    ASSERT_TRUE(opened.game.has_value()) << opened.message;
    EXPECT_EQ(opened.game->moves, std::vector<int>{22});
}

} // namespace
} // namespace qubrixel
