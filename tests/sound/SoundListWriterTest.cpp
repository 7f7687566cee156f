// SPDX-License-Identifier: MIT
#include "sound/SoundListWriter.h"
#include "sound/SoundList.h"
#include "support/FakeDisk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Names = std::vector<std::string>;

// Writes sound lists to a fake disk and reads successful ones back through the list reader,
// because writer and reader must agree on line ends, length and forbidden characters. Names are
// checked before the disk is touched, so a refusal creates no file, and a failed write leaves the
// previous list in place.
TEST(SoundListWriter, WritesEveryPathWithCrLfAndReadsBackAsTheSameEntries) {
    testing::FakeDisk disk;
    const Names paths{"/music/a.wav", "/music/B.MID", "/music/with space.rmi"};
    const SoundListWrite result = WriteSoundList(disk, "/music/list.RND", paths);
    EXPECT_EQ(result.outcome, SoundListWrite::Outcome::Written);
    EXPECT_EQ(disk.Content("/music/list.RND"),
              "/music/a.wav\r\n/music/B.MID\r\n/music/with space.rmi\r\n");
    EXPECT_EQ(ReadSoundList(disk.Content("/music/list.RND")), paths);
}

// A name the reader would give back as another entry, or as several, is refused whole.
TEST(SoundListWriter, RefusesNamesThatWouldReadBackAsOtherEntriesAndWritesNothing) {
    // The reader keeps 255 characters of a line, so a longer name would come back shortened and
    // mean another file.
    const std::string longest(255, 'a');
    // The NUL case passes its length of 7 explicitly, since a string built from the bare literal
    // would end after "/a".
    const struct {
        const char* why;
        std::string name;
        bool listable;
    } cases[] = {
        {"255 characters", longest, true},          {"256 characters", longest + "b", false},
        {"line feed", "/a\n.wav", false},           {"carriage return", "/a\r.wav", false},
        {"NUL", std::string("/a\0.wav", 7), false}, {"Ctrl-Z", "/a\x1a.wav", false},
        {"plain", "/music/(stop)+.wav", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ListableName(c.name), c.listable);
        testing::FakeDisk disk;
        // The good name comes first, so an empty disk after a refusal shows that nothing is
        // written until all names have passed.
        const SoundListWrite result = WriteSoundList(disk, "/l.RND", {"/ok.wav", c.name});
        if (c.listable) {
            EXPECT_EQ(result.outcome, SoundListWrite::Outcome::Written);
            EXPECT_EQ(ReadSoundList(disk.Content("/l.RND")), (Names{"/ok.wav", c.name}));
        } else {
            EXPECT_EQ(result.outcome, SoundListWrite::Outcome::NameRefused);
            EXPECT_EQ(result.refusedName, c.name);
            EXPECT_TRUE(disk.files.empty());
        }
    }
    // The list's own name becomes a sound entry: the same rule.
    testing::FakeDisk disk;
    // Both entries are acceptable, so the refusal can come only from the line feed in the list's
    // own path.
    const SoundListWrite result = WriteSoundList(disk, "/l\n.RND", {"/a.wav", "/b.wav"});
    EXPECT_EQ(result.outcome, SoundListWrite::Outcome::NameRefused);
    EXPECT_TRUE(disk.files.empty());
}

TEST(SoundListWriter, AFailedWriteIsReportedWithTheSystemsWordsAndKeepsTheOldList) {
    testing::FakeDisk disk;
    disk.files["/s/l.RND"] = {"/old.wav\r\n", 0};
    // The new list needs 16 bytes, two names of 6 characters plus CR LF each, so 10 free bytes are
    // too few.
    disk.freeSpace = 10;
    const SoundListWrite result = WriteSoundList(disk, "/s/l.RND", {"/a.wav", "/b.wav"});
    EXPECT_EQ(result.outcome, SoundListWrite::Outcome::WriteFailed);
    EXPECT_EQ(result.error, "No space left on device");
    // The old content must survive the failure, so the writer may not empty the existing file
    // before the new bytes are stored.
    EXPECT_EQ(disk.Content("/s/l.RND"), "/old.wav\r\n");
}

} // namespace
} // namespace qubrixel
