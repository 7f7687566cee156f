// SPDX-License-Identifier: MIT
#include "qt/PosixFileSystem.h"

#include "qt/SdlAudio.h"
#include "qt/SdlMediaPlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

namespace qubrixel {
namespace {

using testing::TempDir;

// A sound entry may name anything; only an ordinary file is a file, and nothing named can
// make the program wait (a pipe without a writer would block an ordinary open for good).
TEST(PosixFileSystem, OnlyOrdinaryFilesExistAndNothingElseIsOpened) {
    TempDir dir("qubrixel-files");
    const std::string file = (dir / "list.rnd").string();
    const std::string fifo = (dir / "pipe.wav").string();
    const std::string link = (dir / "link.wav").string();
    { std::ofstream(file, std::ios::binary) << "a\r\nb\0c"; }
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);

    PosixFileSystem files;
    EXPECT_TRUE(files.IsOrdinaryFile(file));
    EXPECT_EQ(files.ReadOrdinaryFile(file), std::string("a\r\nb"));
    for (const std::string& other :
         {fifo, link, dir.Path().string(), std::string("/dev/null"), (dir / "none").string()}) {
        EXPECT_FALSE(files.IsOrdinaryFile(other)) << other;
        EXPECT_EQ(files.ReadOrdinaryFile(other), std::nullopt) << other;
        EXPECT_EQ(OpenOrdinaryFile(other), -1) << other;
    }

    SdlAudio audio;
    SdlMediaPlayer player(audio);
    std::string error;
    EXPECT_FALSE(player.Open(fifo, error)); // returns at once: the test would hang otherwise
    EXPECT_FALSE(error.empty());
}

TEST(PosixFileSystem, AFileWithoutReadPermissionCannotBeRead) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    TempDir dir("qubrixel-files");
    const std::string file = (dir / "locked.rnd").string();
    { std::ofstream(file) << "a\r\n"; }
    ::chmod(file.c_str(), 0);
    PosixFileSystem files;
    EXPECT_TRUE(files.IsOrdinaryFile(file));
    EXPECT_EQ(files.ReadOrdinaryFile(file), std::nullopt);
}

} // namespace
} // namespace qubrixel
