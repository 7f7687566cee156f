// SPDX-License-Identifier: MIT
#include "qt/PosixFileSystem.h"

#include "platform/Beep.h"
#include "platform/Random.h"
#include "qt/SdlAudio.h"
#include "qt/SdlMediaPlayer.h"
#include "settings/ModeParameters.h"
#include "sound/SoundList.h"
#include "sound/SoundPlayback.h"
#include "support/FakeMediaPlayer.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

using testing::TempDir;

class NoBeep : public Beep {
public:
    void Play() override {}
};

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
    EXPECT_EQ(files.ReadOrdinaryFile(file, 100, ""), std::string("a\r\nb"));
    for (const std::string& other :
         {fifo, link, dir.Path().string(), std::string("/dev/null"), (dir / "none").string()}) {
        EXPECT_FALSE(files.IsOrdinaryFile(other)) << other;
        EXPECT_EQ(files.ReadOrdinaryFile(other, 100, ""), std::nullopt) << other;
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
    EXPECT_EQ(files.ReadOrdinaryFile(file, 100, ""), std::nullopt);
}

// The bytes this process has read through read() and its kin, from the kernel's count.
std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

TEST(PosixFileSystem, AReadStopsAtItsFirstStopByteOrItsLimit) {
    TempDir dir("qubrixel-files");
    const std::string file = (dir / "list.rnd").string();
    const std::string text = std::string(20000, 'a') + "\x1a" + "tail";
    { std::ofstream(file, std::ios::binary) << text; }
    PosixFileSystem files;
    EXPECT_EQ(files.ReadOrdinaryFile(file, 100000, SoundListEnds), text.substr(0, 20001));
    EXPECT_EQ(files.ReadOrdinaryFile(file, 9000, SoundListEnds), text.substr(0, 9000));
    EXPECT_EQ(files.ReadOrdinaryFile(file, 100000, ""), text);
    EXPECT_EQ(files.ReadOrdinaryFile(file, 0, ""), "");
}

// A 2 GB sparse list, its first line and then NULs: the list is that line, and reading it
// takes no more than the bound, neither the whole file's time nor its size in memory.
TEST(PosixFileSystem, AHugeSparseSoundListIsReadOnlyUpToItsBound) {
    TempDir dir("qubrixel-files");
    const std::string list = (dir / "huge.rnd").string();
    const std::string sound = (dir / "a.wav").string();
    { std::ofstream(sound) << "RIFF"; }
    {
        std::ofstream out(list, std::ios::binary);
        out << sound << "\r\n";
    }
    ASSERT_EQ(::truncate(list.c_str(), std::int64_t{2} << 30), 0);

    ModeParameters params;
    PosixFileSystem files;
    testing::VirtualClock clock;
    testing::FakeMediaPlayer player(clock);
    NoBeep beep;
    testing::ScriptedMessageBoxes boxes;
    Random random;
    SoundPlayback playback(params, player, beep, files, boxes, random);
    const std::uint64_t before = BytesReadSoFar();
    playback.PlaySoundEntry(list);
    const std::uint64_t read = BytesReadSoFar() - before;
    EXPECT_EQ(playback.SoundList(), std::vector<std::string>{sound});
    EXPECT_EQ(player.Opened(), std::vector<std::string>{sound});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_LE(read, SoundListMaxBytes + 1);
}

} // namespace
} // namespace qubrixel
