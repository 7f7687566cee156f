// SPDX-License-Identifier: MIT
#include "sound/SoundEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace qubrixel {
namespace {

using Kind = SoundEntry::Kind;

// Splits a stored sound entry into a kind, a path and two flags. The words for no sound and for
// stop are compared with the entire entry, so a trailing plus or a leading space turns them into
// paths to play. Otherwise one trailing plus is removed as the repeat mark, and the ending of what
// remains tells whether it is a sound list.
TEST(SoundEntry, NoneAndStopCountInAnyCaseButOnlyAsTheWholeEntry) {
    const struct {
        std::string entry;
        Kind kind;
        std::string path;
        bool autoRepeat;
        bool soundList;
    } cases[] = {
        {"", Kind::Nothing, "", false, false},
        {"(none)", Kind::Nothing, "", false, false},
        {"(NONE)", Kind::Nothing, "", false, false},
        {"(None)", Kind::Nothing, "", false, false},
        {"(stop)", Kind::Stop, "", false, false},
        {"(STOP)", Kind::Stop, "", false, false},
        {"(sToP)", Kind::Stop, "", false, false},
        {"(stop)+", Kind::Play, "(stop)", true, false},
        {"(none)+", Kind::Play, "(none)", true, false},
        {" (none)", Kind::Play, " (none)", false, false},
        {"/s/tune.mid", Kind::Play, "/s/tune.mid", false, false},
        {"/s/tune.mid+", Kind::Play, "/s/tune.mid", true, false},
        {"/s/tune.mid++", Kind::Play, "/s/tune.mid+", true, false}, // one mark only
        {"+", Kind::Play, "", true, false},
        {"/s/all.RND", Kind::Play, "/s/all.RND", false, true},
        {"/s/all.rnd+", Kind::Play, "/s/all.rnd", true, true},
        {"/s/all.Rnd", Kind::Play, "/s/all.Rnd", false, true},
        {"/s/all.rnd.wav", Kind::Play, "/s/all.rnd.wav", false, false},
        {"/s/rnd", Kind::Play, "/s/rnd", false, false},
    };
    // For "/s/all.rnd+" the plus goes first, leaving "/s/all.rnd", so both flags are set. A lone
    // "+" gives Play with an empty path, so Play does not guarantee a name.
    for (const auto& c : cases) {
        const SoundEntry e = InterpretSoundEntry(c.entry);
        EXPECT_EQ(e.kind, c.kind) << c.entry;
        EXPECT_EQ(e.path, c.path) << c.entry;
        EXPECT_EQ(e.autoRepeat, c.autoRepeat) << c.entry;
        EXPECT_EQ(e.soundList, c.soundList) << c.entry;
    }
}

} // namespace
} // namespace qubrixel
