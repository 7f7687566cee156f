// SPDX-License-Identifier: MIT
#include "sound/SoundFileRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Texts = std::vector<std::string>;

// Covers the rules behind the sound settings rows: which slot a row edits and when it is enabled,
// how stored text becomes shown text with a tick and back again, and what the drop-down offers.
// Splitting and joining undo each other for paths, but a text that opens with a parenthesis loses
// its mark on the way back.
TEST(SoundFileRows, RowsEditTheirSlotsAndTheForfeitsOfAbsentHumansAreDisabled) {
    const SoundSlot slots[SoundRowCount] = {SoundMove1, SoundForce1, SoundTime1, SoundForfeit1,
                                            SoundMove2, SoundForce2, SoundTime2, SoundForfeit2,
                                            SoundIntro, SoundDraw};
    // The first argument counts the computer players, as the captions below show. One computer
    // disables the forfeit in row 3, and two also disable the one in row 7.
    for (int row = 0; row < SoundRowCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(SlotOfSoundRow(row), slots[row]);
        EXPECT_TRUE(SoundSlotEnabled(0, row));
        EXPECT_EQ(SoundSlotEnabled(1, row), row != 3);
        EXPECT_EQ(SoundSlotEnabled(2, row), row != 3 && row != 7);
    }
    EXPECT_EQ(SoundFilesCaption(0), "Human vs Human multimedia files");
    EXPECT_EQ(SoundFilesCaption(1), "Human vs Computer multimedia files");
    EXPECT_EQ(SoundFilesCaption(2), "Computer vs Computer multimedia files");
}

TEST(SoundFileRows, OneTrailingPlusIsTheTickAndComesBackOnlyOnPaths) {
    const struct {
        const char* stored;
        const char* shown;
        bool ticked;
        const char* written; // back with the box as shown
    } cases[] = {
        {"/a.wav+", "/a.wav", true, "/a.wav+"}, {"/a.wav++", "/a.wav+", true, "/a.wav++"},
        {"/a.wav", "/a.wav", false, "/a.wav"},  {"(none)+", "(none)", true, "(none)"},
        {"(stop)", "(stop)", false, "(stop)"},  {"", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const SoundRowText row = SplitRepeatMark(c.stored);
        EXPECT_EQ(row.text, c.shown);
        EXPECT_EQ(row.autoRepeat, c.ticked);
        EXPECT_EQ(WithRepeatMark(row.text, row.autoRepeat), c.written);
    }
    EXPECT_EQ(WithRepeatMark("(stop)", true), "(stop)");
    // The opening parenthesis alone rules out the mark; no known word or closing parenthesis is
    // needed.
    EXPECT_EQ(WithRepeatMark("(anything", true), "(anything");
    // At most 255 characters, as stored: a mark without room is dropped.
    const std::string full(255, 'x');
    // The mark would be character 256 here, so it is dropped. With 254 characters, as in the last
    // check, it just fits.
    EXPECT_EQ(WithRepeatMark(full, true), full);
    EXPECT_EQ(WithRepeatMark(full + "yz", false), full);
    EXPECT_EQ(WithRepeatMark(full.substr(1), true), full.substr(1) + "+");
}

TEST(SoundFileRows, TheDropDownOffersEachTextOnceWhateverItsCaseSorted) {
    // Of texts differing only in case the first spelling stays: "/b.wav" beats "/B.WAV". The order
    // ignores case too.
    EXPECT_EQ(SoundComboItems(
                  {"(none)", "/b.wav", "/A.mid", "/B.WAV", "(NONE)", "(stop)", "/a.MID", "/c.rnd"}),
              (Texts{"(none)", "(stop)", "/A.mid", "/b.wav", "/c.rnd"}));
}

} // namespace
} // namespace qubrixel
