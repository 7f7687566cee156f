// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"
#include "settings/DefaultSection.h"
#include "support/FakeModulePath.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::FakeModulePath;
using testing::MemoryProfile;
using testing::ScriptedMessageBoxes;

// Exercises loading, saving and recreating the settings file against an in-memory profile,
// scripted message boxes and a fake executable path. The fixture hands these to one SettingsFile;
// the tests select, load or save a mode, then look at the record in Parameters, at the keys and
// rewrites the profile logged and at the boxes shown. Selecting a mode recreates the file if there
// is none, while loading just reads. The last tests check the tables of section and player names
// and the reading of colour texts.
const char* const kIni = "/home/player/games/qubrixel.INI";

// The settings object keeps using the three fakes after construction, so they must be declared
// before it. The tests steer it by changing a fake, for example by making writes fail.
struct SettingsFixture : ::testing::Test {
    MemoryProfile profile;
    ScriptedMessageBoxes boxes;
    FakeModulePath module;
    SettingsFile settings{profile, boxes, module};
};

TEST_F(SettingsFixture, SelectingAModeWithoutAFileRecreatesAllThreeSections) {
    settings.SelectModeParameters(1);

    EXPECT_EQ(settings.IniFileName(), kIni);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "File \"/home/player/games/qubrixel.INI\" has been recreated");
    EXPECT_EQ(boxes.shown[0].icon, "none");
    // Recreating leaves the mode 2 defaults in the record, so these names show that the selected
    // mode was loaded afterwards.
    EXPECT_EQ(settings.Parameters.PlayerName[1], "HUMAN");
    EXPECT_EQ(settings.Parameters.PlayerName[2], "COMPUTER");

    const std::string text = profile.Text(kIni);
    // The demonstration's section is written last, so the text from its heading to the end of the
    // file is that section alone and can be compared whole.
    const std::string modeTwo = text.substr(text.find("[COMP_VS_COMP]"));
    EXPECT_EQ(modeTwo, kCompVsCompDefaults);
    ASSERT_NE(profile.Sections(kIni), nullptr);
    ASSERT_EQ(profile.Sections(kIni)->size(), 3u);
    EXPECT_EQ((*profile.Sections(kIni))[0].name, "HUMAN_VS_HUMAN");
    EXPECT_EQ((*profile.Sections(kIni))[1].name, "HUMAN_VS_COMP");
}

// Keeps the order of writing and any duplicates, so a comparison checks sequence as well as
// content.
std::vector<std::string> WrittenKeys(const MemoryProfile& profile) {
    std::vector<std::string> keys;
    for (const auto& w : profile.writes) {
        keys.push_back(w.key);
    }
    return keys;
}

// The 23 keys that all three modes write, in writing order. Tests also use its size to work out
// how many writes to expect.
const std::vector<std::string> kKeysWithoutDelays = {
    "1NAME",         "1TIMELIMIT",      "1COLORFONT",     "1COLORBACK",  "1SOUNDMOVE",
    "1SOUNDFORCE",   "1SOUNDTIME",      "1SOUNDFORFEIT",  "2NAME",       "2TIMELIMIT",
    "2COLORFONT",    "2COLORBACK",      "2SOUNDMOVE",     "2SOUNDFORCE", "2SOUNDTIME",
    "2SOUNDFORFEIT", "SOUNDBEEP",       "SOUNDMEDIA",     "SCREENDELAY", "SOUNDINTRO",
    "SOUNDDRAW",     "STATUSCOLORFONT", "STATUSCOLORBACK"};

TEST_F(SettingsFixture, OnlyTheDemonstrationWritesTheDelaysAsItsLastKeys) {
    for (int mode = 0; mode <= 2; ++mode) {
        // The log grows across saves; without this, the second mode would be compared with the
        // keys of both.
        profile.writes.clear();
        EXPECT_TRUE(settings.SaveModeParameters(mode));
        auto expected = kKeysWithoutDelays;
        if (mode == 2) {
            expected.push_back("DELAYMOVES");
            expected.push_back("DELAYGAMES");
        }
        EXPECT_EQ(WrittenKeys(profile), expected) << "mode " << mode;
        for (const auto& w : profile.writes) {
            EXPECT_EQ(w.section, SectionName(mode));
            EXPECT_EQ(w.file, kIni);
        }
    }
}

// The three fields are first set to values that are no default, so finding the defaults proves
// that they were overwritten. The sections are written in mode order, and the last one stays in
// the record.
TEST_F(SettingsFixture, RecreateLeavesModeTwoDefaultsInTheRecord) {
    settings.Parameters.DelayMoves = 9;
    settings.Parameters.ScreenDelay = 7;
    settings.Parameters.SoundFile[SoundForfeit2] = "B.WAV";
    settings.RecreateSettingsFile();

    EXPECT_EQ(settings.Parameters.PlayerName[1], "COMP #1");
    EXPECT_EQ(settings.Parameters.PlayerName[2], "COMP #2");
    EXPECT_EQ(settings.Parameters.DelayMoves, 3);
    EXPECT_EQ(settings.Parameters.ScreenDelay, 0);
    EXPECT_EQ(settings.Parameters.SoundFile[SoundForfeit2], "(none)");
    // Each section has its own names and the keys of its mode.
    EXPECT_EQ(profile.ReadString(kIni, "HUMAN_VS_HUMAN", "1NAME", ""), "PLAYER #1");
    EXPECT_EQ(profile.ReadString(kIni, "HUMAN_VS_HUMAN", "2NAME", ""), "PLAYER #2");
    // The fallback text comes back, which shows that the key is not there at all and not merely
    // empty.
    EXPECT_EQ(profile.ReadString(kIni, "HUMAN_VS_COMP", "DELAYMOVES", "absent"), "absent");
    // Three sections of 23 keys plus the two delays of mode 2 make 71 writes.
    EXPECT_EQ(profile.writes.size(), 3 * kKeysWithoutDelays.size() + 2);
}

TEST_F(SettingsFixture, AFileThatCannotBeCreatedGivesDefaultsAndNoMessage) {
    profile.FailWritesTo(kIni);
    // Stale values, to show that a failed creation still ends in a load that resets the record to
    // the mode's defaults.
    settings.Parameters.PlayerName[1] = "stale";
    settings.Parameters.TimeLimit[2] = 42;
    settings.SelectModeParameters(1);
    settings.SelectModeParameters(0);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(profile.FileExists(kIni));
    EXPECT_EQ(settings.Parameters.PlayerName[1], "PLAYER #1");
    EXPECT_EQ(settings.Parameters.TimeLimit[2], 5);
    // Each selection tried again, one failed rewrite per mode.
    EXPECT_EQ(profile.rewrites.size(), 6u);
}

TEST_F(SettingsFixture, ADeletedSectionReadsDefaultsWithoutARecreate) {
    // Creates the file, so that the later selections find one and the values put into it are read,
    // not replaced.
    settings.SelectModeParameters(0);
    profile.Put(kIni, "HUMAN_VS_COMP", "1NAME", "Ann");
    profile.Put(kIni, "HUMAN_VS_COMP", "1TIMELIMIT", "12");
    settings.SelectModeParameters(1);
    EXPECT_EQ(settings.Parameters.PlayerName[1], "Ann");
    EXPECT_EQ(settings.Parameters.TimeLimit[1], 12);

    // The file itself still exists, and that alone decides about recreating: without the section,
    // each key falls back to its default, with no message and no write.
    profile.RemoveSection(kIni, "HUMAN_VS_COMP");
    boxes.shown.clear();
    profile.writes.clear();
    settings.SelectModeParameters(1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(profile.writes.empty());
    EXPECT_EQ(settings.Parameters.PlayerName[1], "HUMAN");
    EXPECT_EQ(settings.Parameters.PlayerName[2], "COMPUTER");
    EXPECT_EQ(settings.Parameters.TimeLimit[1], 5);
}

// One key with its stored text and a check on the loaded record. The text is held as a pointer, so
// whatever it points to must outlive the table; what labels the case in a failure.
struct ValueCase {
    const char* key;
    const char* stored;
    std::function<void(const ModeParameters&)> check;
    const char* what;
};

TEST_F(SettingsFixture, ValueFormsOnLoad) {
    const std::string longName(300, 'n');
    // Numbers are read as 32 bits and then cut to a signed 16-bit value: 70000 - 65536 = 4464 and
    // 40000 - 65536 = -25536. Text that is no complete number, or one beyond 32 bits, gives the
    // default. Flags are cut the same way, so 0x10000 becomes 0 and counts as off. Names are kept
    // to 255 characters and colours to 8.
    const ValueCase cases[] = {
        {"1TIMELIMIT", "0x0A", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], 10); }, "hex"},
        {"1TIMELIMIT", "0X0A", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], 10); }, "HEX"},
        {"1TIMELIMIT", "ten", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], 5); }, "letters"},
        {"1TIMELIMIT", "", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], 5); }, "empty"},
        {"1TIMELIMIT", "0x", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], 5); }, "bare 0x"},
        {"1TIMELIMIT", "12abc", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], 5); }, "trailing junk"},
        {"1TIMELIMIT", "-3", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], -3); }, "negative"},
        {"1TIMELIMIT", "+7", [](auto& m) { EXPECT_EQ(m.TimeLimit[1], 7); }, "plus sign"},
        {"2TIMELIMIT", "70000", [](auto& m) { EXPECT_EQ(m.TimeLimit[2], 4464); }, "low 16 bits"},
        {"2TIMELIMIT", "40000", [](auto& m) { EXPECT_EQ(m.TimeLimit[2], -25536); }, "sign bit"},
        {"2TIMELIMIT", "0xFFFFFFFF", [](auto& m) { EXPECT_EQ(m.TimeLimit[2], -1); }, "32 bits"},
        {"2TIMELIMIT", "9999999999", [](auto& m) { EXPECT_EQ(m.TimeLimit[2], 5); }, "over 32"},
        {"SCREENDELAY", "0x1e", [](auto& m) { EXPECT_EQ(m.ScreenDelay, 30); }, "lower hex"},
        {"SOUNDBEEP", "2", [](auto& m) { EXPECT_TRUE(m.SoundBeep); }, "non-zero flag"},
        {"SOUNDBEEP", "0", [](auto& m) { EXPECT_FALSE(m.SoundBeep); }, "zero flag"},
        {"SOUNDBEEP", "x", [](auto& m) { EXPECT_TRUE(m.SoundBeep); }, "beep default"},
        {"SOUNDMEDIA", "x", [](auto& m) { EXPECT_FALSE(m.SoundMedia); }, "media default"},
        {"SOUNDMEDIA", "-1", [](auto& m) { EXPECT_TRUE(m.SoundMedia); }, "negative flag"},
        {"SOUNDMEDIA", "0x10000", [](auto& m) { EXPECT_FALSE(m.SoundMedia); }, "low bits zero"},
        {"2COLORBACK", "123456789", [](auto& m) { EXPECT_EQ(m.ColorBack[2], "12345678"); },
         "nine-digit colour"},
        {"STATUSCOLORFONT", "blue", [](auto& m) { EXPECT_EQ(m.StatusColorFont, "blue"); },
         "colour kept as text"},
        {"1NAME", longName.c_str(),
         [&](auto& m) { EXPECT_EQ(m.PlayerName[1], longName.substr(0, 255)); }, "long name"},
        {"1SOUNDFORFEIT", "C:\\S\\LOST.WAV+",
         [](auto& m) { EXPECT_EQ(m.SoundFile[SoundForfeit1], "C:\\S\\LOST.WAV+"); }, "sound"},
        {"DELAYGAMES", "8", [](auto& m) { EXPECT_EQ(m.DelayGames, 8); }, "delay in mode 1"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty profile, so a key put in by an earlier case cannot
        // influence this one.
        profile.RemoveFile(kIni);
        profile.Put(kIni, "HUMAN_VS_COMP", c.key, c.stored);
        // Loads directly and does not select, so nothing is recreated and the single key is read
        // amid defaults.
        settings.LoadModeParameters(1);
        SCOPED_TRACE(c.what);
        c.check(settings.Parameters);
    }
}

// Mode 2 is used because it alone saves the delays.
TEST_F(SettingsFixture, SaveAndLoadRoundTripEveryField) {
    ModeParameters m;
    // Slot 0 has no key in the file, so it must hold what the record has there after a load, or
    // the comparison of the whole array would fail. The equals sign in a name must survive the
    // round trip.
    m.PlayerName = {"", "Ann = Lee", "Bob"};
    m.TimeLimit = {0, -2, 30};
    m.ColorFont = {"", "65280", "1"};
    m.ColorBack = {"", "65535", "2"};
    m.StatusColorFont = "3";
    m.StatusColorBack = "4";
    m.SoundBeep = false;
    m.SoundMedia = true;
    m.ScreenDelay = 10;
    m.DelayMoves = 1;
    m.DelayGames = 2;
    // Each slot gets a different path, so two slots swapped between saving and loading would be
    // noticed.
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        m.SoundFile[slot] = "/snd/" + std::to_string(slot) + ".WAV";
    }
    settings.Parameters = m;
    ASSERT_TRUE(settings.SaveModeParameters(2));
    // Clears the record, so that the values compared below can have come only from the file.
    settings.Parameters = ModeParameters{};
    settings.LoadModeParameters(2);
    const ModeParameters& r = settings.Parameters;
    EXPECT_EQ(r.PlayerName, m.PlayerName);
    EXPECT_EQ(r.TimeLimit, m.TimeLimit);
    EXPECT_EQ(r.ColorFont, m.ColorFont);
    EXPECT_EQ(r.ColorBack, m.ColorBack);
    EXPECT_EQ(r.StatusColorFont, m.StatusColorFont);
    EXPECT_EQ(r.StatusColorBack, m.StatusColorBack);
    EXPECT_EQ(r.SoundBeep, m.SoundBeep);
    EXPECT_EQ(r.SoundMedia, m.SoundMedia);
    EXPECT_EQ(r.ScreenDelay, m.ScreenDelay);
    EXPECT_EQ(r.DelayMoves, m.DelayMoves);
    EXPECT_EQ(r.DelayGames, m.DelayGames);
    EXPECT_EQ(r.SoundFile, m.SoundFile);
    EXPECT_EQ(profile.ReadString(kIni, "COMP_VS_COMP", "1TIMELIMIT", ""), "-2");
    EXPECT_EQ(profile.ReadString(kIni, "COMP_VS_COMP", "SOUNDBEEP", ""), "0");
    EXPECT_EQ(profile.ReadString(kIni, "COMP_VS_COMP", "SOUNDMEDIA", ""), "1");
    // Saving one mode leaves the others alone.
    EXPECT_EQ(profile.Sections(kIni)->size(), 1u);
}

TEST_F(SettingsFixture, AFailedSaveWritesNoKeyAndReports) {
    settings.SelectModeParameters(1);
    settings.Parameters.PlayerName[1] = "Ann";
    settings.Parameters.TimeLimit[1] = 9;
    settings.Parameters.ColorFont[1] = "65280";
    boxes.shown.clear();
    profile.rewrites.clear();
    // From here on no write succeeds, although the file already exists with the defaults of all
    // three modes.
    profile.FailWritesAfter(0);

    EXPECT_FALSE(settings.SaveModeParametersReporting(1));
    ASSERT_EQ(profile.rewrites.size(), 1u); // the whole section in one rewrite
    // The rewrite carries the full section of mode 1, 23 keys, although just three fields were
    // changed.
    EXPECT_EQ(profile.rewrites[0].keys, kKeysWithoutDelays.size());
    EXPECT_FALSE(profile.rewrites[0].ok);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].text, "Error in writing to file "
                                   "\"/home/player/games/qubrixel.INI\" - parameters not changed");

    profile.AllowAllWrites();
    // Selecting again reads the section as it was before the failed save, so the edits are gone
    // from the record too. The box count below stays at 1, as the file exists and is not
    // recreated.
    settings.SelectModeParameters(1);
    EXPECT_EQ(settings.Parameters.PlayerName[1], "HUMAN");
    EXPECT_EQ(settings.Parameters.TimeLimit[1], 5);
    EXPECT_EQ(settings.Parameters.ColorFont[1], "255");
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(SettingsFixture, ALoadReadsTheSectionOnceAndASaveRewritesItOnce) {
    // Creates the file first, so that the counts below cover an ordinary load and save and not the
    // three rewrites of a recreate.
    settings.SelectModeParameters(2);
    profile.rewrites.clear();
    const int reads = profile.sectionReads;
    settings.SelectModeParameters(0);
    EXPECT_EQ(profile.sectionReads, reads + 1);
    EXPECT_TRUE(settings.SaveModeParameters(2));
    EXPECT_EQ(profile.rewrites.size(), 1u);
}

TEST_F(SettingsFixture, MessagesNamingALongPathAreCutAt255) {
    // The executable's path has 1 + 240 + 9 = 250 characters, and .INI makes it 254.
    module.SetFileName("/" + std::string(240, 'd') + "/qubrixel");
    profile.FailWritesAfter(0);
    EXPECT_FALSE(settings.SaveModeParametersReporting(0));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(settings.IniFileName().size(), 254u);
    // The opening words and the quote take 26 characters, so the text is cut inside the path after
    // 229 of its characters. The closing quote and the rest of the sentence never appear.
    EXPECT_EQ(boxes.shown[0].text,
              ("Error in writing to file \"" + settings.IniFileName()).substr(0, 255));
}

TEST_F(SettingsFixture, ASuccessfulReportingSaveShowsNothing) {
    EXPECT_TRUE(settings.SaveModeParametersReporting(0));
    EXPECT_TRUE(boxes.shown.empty());
}

// The name is worked out again from the module path when saving and not kept from the first
// selection. The file at the old place keeps its own values.
TEST_F(SettingsFixture, TheFileNameFollowsTheExecutable) {
    settings.SelectModeParameters(1);
    module.SetFileName("/mnt/floppy/qubrixel");
    settings.Parameters.PlayerName[1] = "Copy";
    ASSERT_TRUE(settings.SaveModeParameters(1));
    EXPECT_EQ(settings.IniFileName(), "/mnt/floppy/qubrixel.INI");
    EXPECT_EQ(profile.ReadString("/mnt/floppy/qubrixel.INI", "HUMAN_VS_COMP", "1NAME", ""), "Copy");
    EXPECT_EQ(profile.ReadString(kIni, "HUMAN_VS_COMP", "1NAME", ""), "HUMAN");
}

TEST(SettingsTables, SectionsAndDefaultNames) {
    EXPECT_STREQ(SectionName(0), "HUMAN_VS_HUMAN");
    EXPECT_STREQ(SectionName(1), "HUMAN_VS_COMP");
    EXPECT_STREQ(SectionName(2), "COMP_VS_COMP");
    // One row per mode; the column is the player less one, since players count from 1.
    const char* names[3][2] = {
        {"PLAYER #1", "PLAYER #2"}, {"HUMAN", "COMPUTER"}, {"COMP #1", "COMP #2"}};
    for (int mode = 0; mode <= 2; ++mode) {
        for (int player = 1; player <= 2; ++player) {
            EXPECT_STREQ(DefaultPlayerName(mode, player), names[mode][player - 1]);
        }
    }
}

// Digits with an optional minus sign count as a number: leading zeros are accepted, but a leading
// blank, hexadecimal or trailing letters give the fallback. -1 wraps to 0xFFFFFFFF, the same value
// as 4294967295, and one more than that no longer fits in 32 bits. The fallback 7 differs from
// each parsed result, so the two cannot be confused.
TEST(ColorFromText, DecimalTextOrTheFallback) {
    struct Case {
        const char* text;
        unsigned expected;
    };
    const Case cases[] = {
        {"255", 255u},      {"16711680", 16711680u},
        {"0", 0u},          {"00065535", 65535u},
        {"", 7u},           {"red", 7u},
        {"12x", 7u},        {" 12", 7u},
        {"0x0A", 7u},       {"4294967295", 0xFFFFFFFFu},
        {"4294967296", 7u}, {"-1", 0xFFFFFFFFu},
        {"-", 7u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorFromText(c.text, 7u), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace qubrixel
