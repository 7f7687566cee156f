// SPDX-License-Identifier: MIT
#include "sound/SoundFileRows.h"

#include "platform/FileNames.h"

#include <algorithm>
#include <cctype>

namespace qubrixel {
namespace {

// Translates between stored sound settings and the rows of the dialog that edits them. This table
// is indexed by row number, so its order must match the dialog's; SoundSlotEnabled goes through it
// as well. SplitRepeatMark and WithRepeatMark carry an entry into a row and back.
constexpr SoundSlot kRowSlots[SoundRowCount] = {
    SoundMove1,  SoundForce1, SoundTime1,    SoundForfeit1, SoundMove2,
    SoundForce2, SoundTime2,  SoundForfeit2, SoundIntro,    SoundDraw,
};

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

SoundSlot SlotOfSoundRow(int row) {
    // A row outside 0 to 9 falls back to the introduction, a slot enabled in every mode.
    return row >= 0 && row < SoundRowCount ? kRowSlots[row] : SoundIntro;
}

bool SoundSlotEnabled(int mode, int row) {
    const SoundSlot slot = SlotOfSoundRow(row);
    // Row 3 is off in modes 1 and 2, row 7 only in mode 2.
    if (mode == 1) {
        return slot != SoundForfeit1;
    }
    if (mode == 2) {
        return slot != SoundForfeit1 && slot != SoundForfeit2;
    }
    return true;
}

std::string SoundFilesCaption(int mode) {
    switch (mode) {
    case 0:
        return "Human vs Human multimedia files";
    case 1:
        return "Human vs Computer multimedia files";
    case 2:
        return "Computer vs Computer multimedia files";
    default:
        return "";
    }
}

SoundRowText SplitRepeatMark(const std::string& entry) {
    // Only one mark goes: "a++" shows as "a+" with the box ticked.
    if (!entry.empty() && entry.back() == '+') {
        return {entry.substr(0, entry.size() - 1), true};
    }
    return {entry, false};
}

std::string WithRepeatMark(const std::string& text, bool autoRepeat) {
    // Cut as the settings store it, so a mark with no room left is dropped here too.
    return CutText(autoRepeat && (text.empty() || text.front() != '(') ? text + "+" : text);
}

std::vector<std::string> SoundComboItems(const std::vector<std::string>& rowTexts) {
    // These come first, so their spelling wins over a row's "(NONE)".
    std::vector<std::string> items{"(none)", "(stop)"};
    for (const std::string& text : rowTexts) {
        const std::string key = Lower(text);
        if (std::none_of(items.begin(), items.end(),
                         [&](const std::string& item) { return Lower(item) == key; })) {
            items.push_back(text);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return Lower(a) < Lower(b);
    });
    return items;
}

} // namespace qubrixel
