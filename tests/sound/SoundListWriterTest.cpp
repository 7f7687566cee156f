// SPDX-License-Identifier: MIT
#include "sound/SoundListWriter.h"
#include "sound/SoundList.h"
#include "support/ScriptedFileDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Names = std::vector<std::string>;

TEST(SoundListWriter, WritesEveryPathWithCrLfAndReadsBackAsTheSameEntries) {
    testing::MemoryFileWriter writer;
    const Names paths{"/music/a.wav", "/music/B.MID", "/music/with space.rmi"};
    const SoundListWrite result = WriteSoundList(writer, "/music/list.RND", paths);
    EXPECT_EQ(result.outcome, SoundListWrite::Outcome::Written);
    EXPECT_EQ(writer.files.at("/music/list.RND"),
              "/music/a.wav\r\n/music/B.MID\r\n/music/with space.rmi\r\n");
    EXPECT_EQ(ReadSoundList(writer.files.at("/music/list.RND")), paths);
}

// A name the reader would give back as another entry, or as several, is refused whole.
TEST(SoundListWriter, RefusesNamesThatWouldReadBackAsOtherEntriesAndWritesNothing) {
    const std::string longest(255, 'a');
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
        testing::MemoryFileWriter writer;
        const SoundListWrite result = WriteSoundList(writer, "/l.RND", {"/ok.wav", c.name});
        if (c.listable) {
            EXPECT_EQ(result.outcome, SoundListWrite::Outcome::Written);
            EXPECT_EQ(ReadSoundList(writer.files.at("/l.RND")), (Names{"/ok.wav", c.name}));
        } else {
            EXPECT_EQ(result.outcome, SoundListWrite::Outcome::NameRefused);
            EXPECT_EQ(result.refusedName, c.name);
            EXPECT_TRUE(writer.files.empty());
        }
    }
    // The list's own name becomes a sound entry: the same rule.
    testing::MemoryFileWriter writer;
    const SoundListWrite result = WriteSoundList(writer, "/l\n.RND", {"/a.wav", "/b.wav"});
    EXPECT_EQ(result.outcome, SoundListWrite::Outcome::NameRefused);
    EXPECT_TRUE(writer.files.empty());
}

TEST(SoundListWriter, AFailedWriteIsReported) {
    testing::MemoryFileWriter writer;
    writer.failing.insert("/ro/l.RND");
    EXPECT_EQ(WriteSoundList(writer, "/ro/l.RND", {"/a.wav", "/b.wav"}).outcome,
              SoundListWrite::Outcome::WriteFailed);
}

} // namespace
} // namespace qubrixel
