// SPDX-License-Identifier: MIT
#include "settings/ParameterEdits.h"

#include <gtest/gtest.h>

#include <limits>

namespace qubrixel {
namespace {

// Checks the step between the stored mode parameters and the values a dialog shows and edits.
// ShownParameterEdits turns a record into edits and StoreParameterEdits writes edits back; numbers
// are held to their ranges in both directions, and colours change between decimal text and number.
// The tests feed each side values that the other cannot hold and compare what comes out, then
// check the caption and visible controls of the three modes.
TEST(ParameterEdits, EverySpinEditIsHeldToItsRangeBothWhenShownAndWhenStored) {
    struct Case {
        const char* field;
        SpinRange range;
        int value;
        int expected;
    };
    // The cases sit on and just beyond the limits: 1 to 99 for the time limit, 0 to 9 for moves, 5
    // to 60 for games and 0 to 10 for the screen delay.
    const Case cases[] = {
        {"time limit", TimeLimitRange, 0, 1},    {"time limit", TimeLimitRange, 1, 1},
        {"time limit", TimeLimitRange, 99, 99},  {"time limit", TimeLimitRange, 100, 99},
        {"time limit", TimeLimitRange, -5, 1},   {"time limit", TimeLimitRange, 70000, 99},
        {"moves", DelayMovesRange, -1, 0},       {"moves", DelayMovesRange, 9, 9},
        {"moves", DelayMovesRange, 10, 9},       {"games", DelayGamesRange, 0, 5},
        {"games", DelayGamesRange, 60, 60},      {"games", DelayGamesRange, 61, 60},
        {"screen", ScreenDelayRange, 25, 10},    {"screen", ScreenDelayRange, -1, 0},
        {"screen", ScreenDelayRange, 70000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        EXPECT_EQ(Clamped(c.value, c.range), c.expected);

        // And through OK into the record.
        ParameterEdits typed = ShownParameterEdits(ModeParameters{});
        ModeParameters stored;
        // A std::string makes the comparisons below compare text; with the const char* they would
        // compare addresses.
        const std::string field = c.field;
        if (field == "time limit") {
            // Entry 0 belongs to no player; 1 and 2 are the players, and both get the value so
            // that both can be checked.
            typed.timeLimit = {0, c.value, c.value};
        } else if (field == "moves") {
            typed.delayMoves = c.value;
        } else if (field == "games") {
            typed.delayGames = c.value;
        } else {
            typed.screenDelay = c.value;
        }
        StoreParameterEdits(typed, stored);
        const int got = field == "time limit" ? stored.TimeLimit[2]
                        : field == "moves"    ? stored.DelayMoves
                        : field == "games"    ? stored.DelayGames
                                              : stored.ScreenDelay;
        EXPECT_EQ(got, c.expected);
        if (field == "time limit") {
            EXPECT_EQ(stored.TimeLimit[1], c.expected);
        }
    }
    // The value must be clamped before it is narrowed: cut to a 32-bit int it would be -1 and come
    // out as 1.
    EXPECT_EQ(Clamped(std::numeric_limits<long long>::max(), TimeLimitRange), 99);
}

// Showing a record and storing it again is not neutral: with no edit in between, an out-of-range
// 25 is replaced by 10 in the record.
TEST(ParameterEdits, AStoredScreenDelayOf25ShowsAndStoresAs10) {
    ModeParameters m;
    m.ScreenDelay = 25;
    m.TimeLimit = {0, 0, 500};
    m.DelayMoves = 12;
    m.DelayGames = 2;
    const ParameterEdits shown = ShownParameterEdits(m);
    EXPECT_EQ(shown.screenDelay, 10);
    EXPECT_EQ(shown.timeLimit[1], 1);
    EXPECT_EQ(shown.timeLimit[2], 99);
    EXPECT_EQ(shown.delayMoves, 9);
    EXPECT_EQ(shown.delayGames, 5);
    StoreParameterEdits(shown, m);
    EXPECT_EQ(m.ScreenDelay, 10);
}

TEST(ParameterEdits, ColourTextsThatAreNoNumberShowAsTheirFieldsDefault) {
    ModeParameters m;
    // The record counts players from 1, the samples from 0, so "green" belongs to samples[0] and
    // "12x" to samples[1]. A text with trailing letters is rejected whole, not read as 12.
    m.ColorFont = {"", "green", "12x"};
    m.ColorBack = {"", "", "65280"};
    m.StatusColorFont = "-";
    // Hexadecimal is not accepted for colours, so this falls back to yellow.
    m.StatusColorBack = "0x00FF";
    const ParameterEdits e = ShownParameterEdits(m);
    EXPECT_EQ(e.samples[0].font, Colors::Red);
    EXPECT_EQ(e.samples[1].font, Colors::Blue);
    EXPECT_EQ(e.samples[0].back, Colors::Black);
    EXPECT_EQ(e.samples[1].back, 65280u);
    EXPECT_EQ(e.samples[2].font, Colors::Black);
    EXPECT_EQ(e.samples[2].back, Colors::Yellow);
}

TEST(ParameterEdits, OkStoresColoursAsDecimalTextsAndNamesAsTyped) {
    ParameterEdits e = ShownParameterEdits(ModeParameters{});
    // Each sample is font, then background; 0xFFFFFF is stored as the decimal text 16777215.
    e.samples[0] = {0xFFFFFF, 1};
    e.samples[1] = {65280, 0};
    // The largest 32-bit value has ten digits, 4294967295, more than the eight a colour text
    // keeps.
    e.samples[2] = {16711680, 0xFFFFFFFFu};
    // An empty name is stored empty and not replaced by the mode's default.
    e.name = {"", "", "Bo"};
    e.soundBeep = false;
    e.soundMedia = true;
    ModeParameters m;
    // The edits carry no sound files, so storing them must leave this one alone.
    m.SoundFile[SoundIntro] = "intro.wav";
    StoreParameterEdits(e, m);
    EXPECT_EQ(m.ColorFont[1], "16777215");
    EXPECT_EQ(m.ColorBack[1], "1");
    EXPECT_EQ(m.ColorFont[2], "65280");
    EXPECT_EQ(m.ColorBack[2], "0");
    EXPECT_EQ(m.StatusColorFont, "16711680");
    EXPECT_EQ(m.StatusColorBack, "42949672"); // cut to 8 characters
    EXPECT_EQ(m.PlayerName[1], "");
    EXPECT_EQ(m.PlayerName[2], "Bo");
    EXPECT_FALSE(m.SoundBeep);
    EXPECT_TRUE(m.SoundMedia);
    EXPECT_EQ(m.SoundFile[SoundIntro], "intro.wav");
}

TEST(ParameterEdits, CaptionAndShownControlsByMode) {
    EXPECT_EQ(ParametersCaption(0), "Human vs Human parameters");
    EXPECT_EQ(ParametersCaption(1), "Human vs Computer parameters");
    EXPECT_EQ(ParametersCaption(2), "Computer vs Computer parameters");
    const auto v0 = ParametersVisibleIn(0);
    const auto v1 = ParametersVisibleIn(1);
    const auto v2 = ParametersVisibleIn(2);
    // A time limit is shown per human player: two in mode 0, one in mode 1, none in mode 2, where
    // the delays appear instead.
    EXPECT_TRUE(v0.timeLimit1 && v0.timeLimit2 && !v0.delays);
    EXPECT_TRUE(v1.timeLimit1 && !v1.timeLimit2 && !v1.delays);
    EXPECT_TRUE(!v2.timeLimit1 && !v2.timeLimit2 && v2.delays);
}

} // namespace
} // namespace qubrixel
