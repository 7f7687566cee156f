// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"

#include "platform/FileLocations.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"
#include "platform/ProfileStore.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsLocation.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qubrixel {

namespace {

// Loads, saves and recreates the settings of the three game modes, one section per mode, with the
// public Parameters record as the working copy. Each load or save first works out the file name
// again, then moves a whole section in one call: SectionReader fetches all keys at once and
// answers from memory, and SectionWriter gathers entries before a single write. Missing or
// unreadable numbers take the defaults of ModeParameters, so an incomplete section still loads.
// Parameters holds one mode at a time, so loading or recreating overwrites what was there before.
constexpr std::size_t ColorTextLength = 8;

constexpr const char* kSections[3] = {"HUMAN_VS_HUMAN", "HUMAN_VS_COMP", "COMP_VS_COMP"};
constexpr const char* kPlayerNames[3][2] = {
    {"PLAYER #1", "PLAYER #2"}, {"HUMAN", "COMPUTER"}, {"COMP #1", "COMP #2"}};

// Used both as the fallback for missing keys and as the content of a recreated file, so the two
// agree. Player names are the exception: they depend on the mode and come from kPlayerNames.
const ModeParameters kDefaults{};

bool ValidMode(int mode) {
    // Guards the indexing of kSections and kPlayerNames, which have three rows each.
    return mode >= 0 && mode <= 2;
}

// Each per-player sound has player 1's slot followed by player 2's.
int MoveSlot(int p) {
    // p must be 1 or 2: player 2's move sound is 2 + 2 - 1 = 3, which is SoundMove2. The three
    // functions below follow the same rule.
    return SoundMove1 + p - 1;
}
int ForceSlot(int p) {
    return SoundForce1 + p - 1;
}
int TimeSlot(int p) {
    return SoundTime1 + p - 1;
}
int ForfeitSlot(int p) {
    return SoundForfeit1 + p - 1;
}

std::string PlayerKey(int p, const char* base) {
    return std::to_string(p) + base;
}

// "0x"/"0X" then hexadecimal, else signed decimal; nothing when the text is no 32-bit number.
std::optional<std::int32_t> ParseInteger(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Read as unsigned so that the upper half of the 32-bit range is accepted too:
        // "0xFFFFFFFF" becomes -1. A bare "0x" has no digits and gives nothing.
        std::uint32_t value = 0;
        const auto [end, ec] = std::from_chars(first + 2, last, value, 16);
        if (ec != std::errc{} || end != last) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    // from_chars takes a minus sign but no plus, so the plus is skipped by hand. Without the check
    // for a following minus, "+-5" would be read as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, 10);
    // The whole text must be used up, so "12a" is refused rather than read as 12, and a number
    // beyond 32 bits is refused as out of range.
    if (ec != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

std::int16_t Low16(std::int32_t value) {
    // Keeps the low 16 bits and reads them as signed: 70000 becomes 4464 and 40000 becomes -25536.
    // Going through unsigned types makes the wrap well defined.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value)));
}

// Every key of a section in load and save order, the two delays last.
const std::vector<std::string>& SectionKeys() {
    // Built on the first call and unchanged afterwards. SectionReader finds a value by its key's
    // position in this list, so a new setting must be added here before it can be read.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* p : {"1", "2"}) {
            for (const char* base : {"NAME", "TIMELIMIT", "COLORFONT", "COLORBACK", "SOUNDMOVE",
                                     "SOUNDFORCE", "SOUNDTIME", "SOUNDFORFEIT"}) {
                k.push_back(std::string(p) + base);
            }
        }
        for (const char* key : {"SOUNDBEEP", "SOUNDMEDIA", "SCREENDELAY", "SOUNDINTRO", "SOUNDDRAW",
                                "STATUSCOLORFONT", "STATUSCOLORBACK", "DELAYMOVES", "DELAYGAMES"}) {
            k.push_back(key);
        }
        return k;
    }();
    return keys;
}

// The whole section read at once: the file is read and parsed once per load.
class SectionReader {
public:
    SectionReader(ProfileStore& profile, const std::string& file, const char* section)
        : values_(profile.ReadStrings(file, section, SectionKeys())) {}

    std::string Text(const std::string& key, const std::string& fallback) const {
        // The fallback replaces only a missing entry; one that is present but empty stays empty.
        // Both kinds of text go through the same cut and trim.
        return Cut(Raw(key).value_or(fallback), MaxTextLength);
    }
    std::string Color(const std::string& key, const std::string& fallback) const {
        return Cut(Raw(key).value_or(fallback), ColorTextLength);
    }
    std::int16_t Integer(const std::string& key, std::int16_t fallback) const {
        // A missing entry is treated as an empty text, which ParseInteger refuses, so missing and
        // malformed values both end at the fallback.
        const auto value = ParseInteger(Raw(key).value_or(""));
        return value ? Low16(*value) : fallback;
    }
    bool Flag(const std::string& key, bool fallback) const {
        // Any number other than zero counts as on, so "2" is true, while a word such as "yes" is
        // no number and gives the fallback.
        return Integer(key, fallback ? 1 : 0) != 0;
    }

private:
    // Trimmed after the cut as the file trims it, so a save and the next load agree.
    static std::string Cut(const std::string& text, std::size_t limit) {
        return std::string(TrimProfileBlanks(CutText(text, limit)));
    }
    const std::optional<std::string>& Raw(const std::string& key) const {
        const auto& keys = SectionKeys();
        // The key must be one of SectionKeys(): for an unlisted key, find returns the end and the
        // index would lie past the last value.
        const auto at = std::find(keys.begin(), keys.end(), key);
        return values_[static_cast<std::size_t>(at - keys.begin())];
    }

    std::vector<std::optional<std::string>> values_;
};

// Collects a section's keys for one rewrite of the file: all of them are written, or none.
class SectionWriter {
public:
    void Text(const std::string& key, const std::string& value) {
        entries_.push_back({key, value});
    }
    void Integer(const std::string& key, std::int16_t value) { Text(key, std::to_string(value)); }
    void Flag(const std::string& key, bool value) { Text(key, value ? "1" : "0"); }
    bool WriteTo(ProfileStore& profile, const std::string& file, const char* section) const {
        return profile.WriteStrings(file, section, entries_);
    }

private:
    std::vector<ProfileEntry> entries_;
};

} // namespace

const char* SectionName(int mode) {
    // An unknown mode gives an empty text, never a null pointer. The load and save methods check
    // the mode first and do not get that far with one.
    return ValidMode(mode) ? kSections[mode] : "";
}

const char* DefaultPlayerName(int mode, int player) {
    return ValidMode(mode) && (player == 1 || player == 2) ? kPlayerNames[mode][player - 1] : "";
}

unsigned ColorFromText(const std::string& text, unsigned fallback) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    bool negative = false;
    // The sign is taken off by hand because the digits are parsed as unsigned, which lets a plain
    // number run up to 4294967295. A second sign, as in "+-5", then fails to parse.
    if (first != last && (*first == '-' || *first == '+')) {
        negative = *first == '-';
        ++first;
    }
    std::uint32_t magnitude = 0;
    const auto [end, ec] = std::from_chars(first, last, magnitude, 10);
    // An empty text or a lone sign has no digits, and trailing characters or a number over 32 bits
    // are refused as well; each case gives the fallback.
    if (first == last || ec != std::errc{} || end != last) {
        return fallback;
    }
    if (negative) {
        // A negative number may go down to -2147483648, the lowest signed 32-bit value, hence the
        // one added to the maximum.
        if (magnitude > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) + 1u) {
            return fallback;
        }
        // Unsigned subtraction gives the same bits as the signed number: "-1" becomes 4294967295.
        return static_cast<unsigned>(0u - magnitude);
    }
    return magnitude;
}

SettingsFile::SettingsFile(ProfileStore& profile, MessageBoxes& boxes, const ModulePath& module,
                           FileLocations* locations)
    : profile_(profile), boxes_(boxes), module_(module), locations_(locations) {}

void SettingsFile::BuildIniFileName() {
    const std::string beside = ChangeExtension(ProgramPath(module_), ".INI", NativePathStyle());
    if (locations_ == nullptr) {
        iniFileName_ = beside;
        return;
    }
    iniFileName_ = SettingsFilePath(module_, *locations_);
    const std::string folder = ConfigDirectory(*locations_);
    // The folder is made only when the settings go to the configuration directory; beside the
    // executable there is nothing to create.
    if (iniFileName_ != beside && !locations_->FileExists(folder)) {
        // A failure shows when the file is written, with that write's message.
        locations_->MakeDirectories(folder);
    }
}

void SettingsFile::SelectModeParameters(int mode) {
    BuildIniFileName();
    if (!profile_.FileExists(iniFileName_)) {
        RecreateSettingsFile();
    }
    // Needed after a recreation as well, because that leaves the defaults of mode 2 in Parameters,
    // with names such as "COMP #1", whichever mode was asked for.
    LoadModeParameters(mode);
}

void SettingsFile::LoadModeParameters(int mode) {
    // An unknown mode leaves Parameters as it was.
    if (!ValidMode(mode)) {
        return;
    }
    BuildIniFileName();
    // Everything is fetched here; the calls below only look up values already in memory.
    const SectionReader read(profile_, iniFileName_, SectionName(mode));
    ModeParameters& m = Parameters;
    for (int p = 1; p <= 2; ++p) {
        m.PlayerName[p] = read.Text(PlayerKey(p, "NAME"), DefaultPlayerName(mode, p));
        // Numbers are not brought into the dialog's ranges here, so a stored time limit of 0 stays
        // 0 in the record until the dialog's values are stored.
        m.TimeLimit[p] = read.Integer(PlayerKey(p, "TIMELIMIT"), kDefaults.TimeLimit[p]);
        m.ColorFont[p] = read.Color(PlayerKey(p, "COLORFONT"), kDefaults.ColorFont[p]);
        m.ColorBack[p] = read.Color(PlayerKey(p, "COLORBACK"), kDefaults.ColorBack[p]);
        m.SoundFile[MoveSlot(p)] =
            read.Text(PlayerKey(p, "SOUNDMOVE"), kDefaults.SoundFile[MoveSlot(p)]);
        m.SoundFile[ForceSlot(p)] =
            read.Text(PlayerKey(p, "SOUNDFORCE"), kDefaults.SoundFile[ForceSlot(p)]);
        m.SoundFile[TimeSlot(p)] =
            read.Text(PlayerKey(p, "SOUNDTIME"), kDefaults.SoundFile[TimeSlot(p)]);
        m.SoundFile[ForfeitSlot(p)] =
            read.Text(PlayerKey(p, "SOUNDFORFEIT"), kDefaults.SoundFile[ForfeitSlot(p)]);
    }
    m.SoundBeep = read.Flag("SOUNDBEEP", kDefaults.SoundBeep);
    m.SoundMedia = read.Flag("SOUNDMEDIA", kDefaults.SoundMedia);
    m.ScreenDelay = read.Integer("SCREENDELAY", kDefaults.ScreenDelay);
    m.SoundFile[SoundIntro] = read.Text("SOUNDINTRO", kDefaults.SoundFile[SoundIntro]);
    m.SoundFile[SoundDraw] = read.Text("SOUNDDRAW", kDefaults.SoundFile[SoundDraw]);
    m.StatusColorFont = read.Color("STATUSCOLORFONT", kDefaults.StatusColorFont);
    m.StatusColorBack = read.Color("STATUSCOLORBACK", kDefaults.StatusColorBack);
    // Read in every mode; only the demonstration writes them.
    m.DelayMoves = read.Integer("DELAYMOVES", kDefaults.DelayMoves);
    m.DelayGames = read.Integer("DELAYGAMES", kDefaults.DelayGames);
}

bool SettingsFile::SaveModeParameters(int mode) {
    if (!ValidMode(mode)) {
        return false;
    }
    // Sets iniFileName_ for the write below and for the message in SaveModeParametersReporting.
    BuildIniFileName();
    SectionWriter write;
    const ModeParameters& m = Parameters;
    for (int p = 1; p <= 2; ++p) {
        write.Text(PlayerKey(p, "NAME"), CutText(m.PlayerName[p]));
        write.Integer(PlayerKey(p, "TIMELIMIT"), m.TimeLimit[p]);
        // Colours are cut to the same length as on loading, so a saved text comes back unchanged.
        write.Text(PlayerKey(p, "COLORFONT"), CutText(m.ColorFont[p], ColorTextLength));
        write.Text(PlayerKey(p, "COLORBACK"), CutText(m.ColorBack[p], ColorTextLength));
        write.Text(PlayerKey(p, "SOUNDMOVE"), CutText(m.SoundFile[MoveSlot(p)]));
        write.Text(PlayerKey(p, "SOUNDFORCE"), CutText(m.SoundFile[ForceSlot(p)]));
        write.Text(PlayerKey(p, "SOUNDTIME"), CutText(m.SoundFile[TimeSlot(p)]));
        write.Text(PlayerKey(p, "SOUNDFORFEIT"), CutText(m.SoundFile[ForfeitSlot(p)]));
    }
    write.Flag("SOUNDBEEP", m.SoundBeep);
    write.Flag("SOUNDMEDIA", m.SoundMedia);
    write.Integer("SCREENDELAY", m.ScreenDelay);
    write.Text("SOUNDINTRO", CutText(m.SoundFile[SoundIntro]));
    write.Text("SOUNDDRAW", CutText(m.SoundFile[SoundDraw]));
    write.Text("STATUSCOLORFONT", CutText(m.StatusColorFont, ColorTextLength));
    write.Text("STATUSCOLORBACK", CutText(m.StatusColorBack, ColorTextLength));
    // For the other modes the delays are left out of the entries, although the record still holds
    // them.
    if (mode == 2) {
        write.Integer("DELAYMOVES", m.DelayMoves);
        write.Integer("DELAYGAMES", m.DelayGames);
    }
    return write.WriteTo(profile_, iniFileName_, SectionName(mode));
}

bool SettingsFile::SaveModeParametersReporting(int mode) {
    if (SaveModeParameters(mode)) {
        return true;
    }
    // The record keeps the values that could not be saved; only the file is described as
    // unchanged.
    boxes_.Error(
        CutText("Error in writing to file \"" + iniFileName_ + "\" - parameters not changed"));
    return false;
}

void SettingsFile::RecreateSettingsFile() {
    ModeParameters& m = Parameters;
    // Set once before the loop, since the delays are the same for each pass and saving does not
    // alter them.
    m.DelayMoves = kDefaults.DelayMoves;
    m.DelayGames = kDefaults.DelayGames;
    // SaveModeParameters writes from Parameters, so each mode's defaults are put there before its
    // save. Unsaved values in the record are lost, and mode 2's defaults remain at the end.
    for (int mode = 0; mode <= 2; ++mode) {
        m.SoundBeep = kDefaults.SoundBeep;
        m.SoundMedia = kDefaults.SoundMedia;
        m.ScreenDelay = kDefaults.ScreenDelay;
        m.SoundFile[SoundIntro] = kDefaults.SoundFile[SoundIntro];
        m.SoundFile[SoundDraw] = kDefaults.SoundFile[SoundDraw];
        m.StatusColorFont = kDefaults.StatusColorFont;
        m.StatusColorBack = kDefaults.StatusColorBack;
        for (int p = 1; p <= 2; ++p) {
            m.PlayerName[p] = DefaultPlayerName(mode, p);
            m.TimeLimit[p] = kDefaults.TimeLimit[p];
            m.ColorFont[p] = kDefaults.ColorFont[p];
            m.ColorBack[p] = kDefaults.ColorBack[p];
            // For player 2 these are slots 3, 5, 7 and 9; with the intro and draw sounds set
            // above, all ten are covered.
            for (const int slot : {MoveSlot(p), ForceSlot(p), TimeSlot(p), ForfeitSlot(p)}) {
                m.SoundFile[slot] = kDefaults.SoundFile[slot];
            }
        }
        // A file that cannot be written shows itself below: no message.
        SaveModeParameters(mode);
    }
    BuildIniFileName();
    // The message depends on the file being there, not on the results of the three saves.
    if (profile_.FileExists(iniFileName_)) {
        boxes_.Message(CutText("File \"" + iniFileName_ + "\" has been recreated"));
    }
}

} // namespace qubrixel
