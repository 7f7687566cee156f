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

} // namespace
} // namespace qubrixel
