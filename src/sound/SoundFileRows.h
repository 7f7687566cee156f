// SPDX-License-Identifier: MIT
#pragma once

#include "settings/ModeParameters.h"

#include <string>
#include <vector>

namespace qubrixel {

// The ten rows of the Multimedia files dialog: player 1's four, player 2's four, then the
// introduction and the draw.
constexpr int SoundRowCount = 10;

// The sound slot row 0..9 edits.
SoundSlot SlotOfSoundRow(int row);

// Rows whose event never happens in a mode are disabled there: player 1's forfeit in Human
// vs Computer, both forfeits in Computer vs Computer.
bool SoundSlotEnabled(int mode, int row);

// "Human vs Human multimedia files", ... by mode.
std::string SoundFilesCaption(int mode);

// A stored entry as its row shows it: one trailing "+" moves into the auto-repeat box.
struct SoundRowText {
    std::string text;
    bool autoRepeat = false;
};
SoundRowText SplitRepeatMark(const std::string& entry);

// A row's text as an entry: "+" added for a ticked box, except to "(none)", "(stop)" and any
// other text that begins with "(". At most 255 characters, as stored: a mark without room is
// dropped.
std::string WithRepeatMark(const std::string& text, bool autoRepeat);

// The drop-down of an entered row: "(none)", "(stop)" and each row's text, each once whatever
// its letter case (the first spelling stays), sorted without regard to letter case.
std::vector<std::string> SoundComboItems(const std::vector<std::string>& rowTexts);

} // namespace qubrixel
