// SPDX-License-Identifier: MIT
#include "record/SavedGameFile.h"

#include "support/FakeDisk.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::FakeDisk;

// Saves and opens games through an in-memory disk that logs replacements and records how much each
// read asks for. A save returns an empty string on success and otherwise the message for the user;
// an open returns either a game or a message. The tests check the messages together with what the
// disk went through, so a refusal must also leave old files alone and read no more than needed.
SavedGame Game() {
    SavedGame game;
    game.names = {"", "PLAYER #1", "PLAYER #2"};
    game.mode = 0;
    game.moves = {22, 43};
    return game;
}

TEST(SavedGameFile, WritesThroughAReplacementAndReadsBack) {
    FakeDisk disk;
    EXPECT_EQ(SaveGameFile(disk, "/home/a/game.QGM", Game()), "");
    // The commit has to follow the replacement: the new text takes the old file's place only once
    // it is complete.
    EXPECT_EQ(disk.log,
              (std::vector<std::string>{"replace /home/a/game.QGM", "commit /home/a/game.QGM"}));
    const OpenedGame opened = OpenGameFile(disk, "/home/a/game.QGM");
    ASSERT_TRUE(opened.game.has_value()) << opened.message;
    EXPECT_EQ(*opened.game, Game());
}

TEST(SavedGameFile, SaysWhatWentWrongAndKeepsTheOldFile) {
    FakeDisk disk;
    disk.files["/a/old.QGM"] = {"old", 0};
    // Ten bytes cannot hold even the format line, so the write fails and the old content must
    // survive.
    disk.freeSpace = 10;
    EXPECT_EQ(SaveGameFile(disk, "/a/old.QGM", Game()),
              "Cannot save the game to \"/a/old.QGM\": No space left on device.");
    EXPECT_EQ(disk.Content("/a/old.QGM"), "old");

    SavedGame bad = Game();
    bad.names[2] = "two\nlines";
    // The space limit is lifted so that the line break in the name is the only reason left to
    // refuse.
    disk.freeSpace.reset();
    EXPECT_NE(SaveGameFile(disk, "/a/new.QGM", bad).find("name of player 2"), std::string::npos);
    EXPECT_FALSE(disk.IsOrdinaryFile("/a/new.QGM"));

    EXPECT_EQ(OpenGameFile(disk, "/a/old.QGM").message,
              "Cannot open \"/a/old.QGM\": line 1: an unknown format line \"old\".");
    EXPECT_EQ(OpenGameFile(disk, "/a/none.QGM").message,
              "Cannot open \"/a/none.QGM\": No such file or directory.");
}

TEST(SavedGameFile, RefusesAHugeFileWithoutReadingItWhole) {
    FakeDisk disk;
    disk.files["/a/big.QGM"] = {std::string(10 * 1024 * 1024, '\n'), 0};
    const OpenedGame opened = OpenGameFile(disk, "/a/big.QGM");
    EXPECT_FALSE(opened.game.has_value());
    EXPECT_EQ(opened.message, "Cannot open \"/a/big.QGM\": the file is over 64 KiB.");
    std::size_t asked = 0;
    for (const std::size_t n : disk.readRequests) {
        asked += n;
    }
    // One byte beyond the limit is enough to know the file is too big: 65,537 bytes asked for, not
    // 10 MiB.
    EXPECT_EQ(asked, 64U * 1024U + 1U);
}

TEST(SavedGameFile, RefusesWhatIsNoOrdinaryFileBeforeOpeningIt) {
    FakeDisk disk;
    disk.specialFiles.insert("/a/fifo.QGM");
    disk.directories.insert("/a/dir.QGM");
    for (const std::string path : {"/a/fifo.QGM", "/a/dir.QGM"}) {
        const OpenedGame opened = OpenGameFile(disk, path);
        EXPECT_FALSE(opened.game.has_value());
        EXPECT_EQ(opened.message, "Cannot open \"" + path + "\": it is not an ordinary file.");
    }
    // The same message after a read would not do: on a real pipe the read itself could block.
    EXPECT_TRUE(disk.readRequests.empty());
}

} // namespace
} // namespace qubrixel
