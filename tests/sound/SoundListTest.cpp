// SPDX-License-Identifier: MIT
#include "sound/SoundList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

TEST(SoundList, LinesEndAtEveryKindOfLineEndAndTheTextAtNulOrCtrlZ) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a.wav\r\nb.mid\r\n", {"a.wav", "b.mid"}}, // as the dialog writes it
        {"a.wav\r\nb.mid", {"a.wav", "b.mid"}},     // a last line without an end
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},     // LF, lone CR, CR LF
        {"a\n\r", {"a", ""}},                       // LF then a lone CR: two ends
        {"a\r\r\nb", {"a", "", "b"}},               // lone CR, then CR LF
        {"\r\n", {""}},                             // one empty line
        {"a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}}, // empty lines are entries
        {"\n\n", {"", ""}},                         // lone LFs, each a line
        {"a\r", {"a"}},                             // a lone CR at the very end
        {"a\r\nb\0c\r\nd"s, {"a", "b"}},            // NUL ends the text
        {"a\r\nb\x1a"
         "c\r\n",
         {"a", "b"}}, // Ctrl-Z ends the text
        {"\x1a"
         "a\r\n",
         {}},                           // ... even at the start
        {"\0"s, {}},                    //
        {"  a b \t\r\n", {"  a b \t"}}, // nothing is trimmed
        {"x.rnd\r\n", {"x.rnd"}},       // no nested lists: a path
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSoundList(c.bytes), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(SoundList, ALongLineKeepsItsFirst255Characters) {
    const std::string line255(255, 'p');
    EXPECT_EQ(ReadSoundList(line255 + "tail\r\nnext"), (Lines{line255, "next"}));
    EXPECT_EQ(ReadSoundList(line255), (Lines{line255}));
    EXPECT_EQ(ReadSoundList(std::string(100000, 'q')), (Lines{std::string(255, 'q')}));
}

// Only the first bytes count, so a huge file is never read whole; a line the bound cuts is
// left out rather than played as a name that was never written.
TEST(SoundList, OnlyTheBytesWithinTheBoundCountAndACutLineIsLeftOut) {
    const struct {
        std::string bytes;
        std::size_t limit;
        Lines lines;
    } cases[] = {
        {"ab\r\ncd\r\n", 8, {"ab", "cd"}},    // all within
        {"ab\r\ncd\r\n", 7, {"ab", "cd"}},    // the LF beyond: the CR ends the line
        {"ab\r\ncd\r\nef", 8, {"ab", "cd"}},  // "ef" lies beyond
        {"ab\r\ncdef", 6, {"ab"}},            // "cd" is cut from "cdef"
        {"abcdef", 3, {}},                    // one line, cut
        {"ab\r\ncd\0efgh"s, 6, {"ab", "cd"}}, // the NUL just past the bound ends the text
        {"ab\r\ncd", 6, {"ab", "cd"}},        // the file ends at the bound
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSoundList(c.bytes, c.limit), c.lines)
            << testing::PrintToString(c.bytes) << " limit " << c.limit;
    }
    const std::string big = "a.wav\r\n" + std::string(SoundListMaxBytes, 'b');
    EXPECT_EQ(ReadSoundList(big), Lines{"a.wav"});
}

} // namespace
} // namespace qubrixel
