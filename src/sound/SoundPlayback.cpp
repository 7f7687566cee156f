// SPDX-License-Identifier: MIT
#include "sound/SoundPlayback.h"

#include "platform/Beep.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBoxes.h"
#include "platform/Random.h"
#include "settings/ModeParameters.h"
#include "sound/SoundEntry.h"
#include "sound/SoundList.h"

namespace qubrixel {

// Plays the sound entries of the selected mode on one player and decides when the next pick may
// start. An event fetches its entry, PlaySoundEntry turns it into a list of one or more
// candidates, and PlayNextFromList opens one of them. The end handler and outside callers reach
// PlayNextFromList again while repeatPending_ is set.
void SoundPlayback::PlaySoundEvent(SoundSlot slot) {
    if (parameters_.SoundMedia) {
        // A copy: a box beneath may reload the record.
        const std::string entry = parameters_.SoundFile[static_cast<std::size_t>(slot)];
        PlaySoundEntry(entry);
    }
}

void SoundPlayback::PlaySoundEntry(const std::string& text) {
    const SoundEntry entry = InterpretSoundEntry(text);
    if (entry.kind == SoundEntry::Kind::Nothing) {
        return;
    }
    if (entry.kind == SoundEntry::Kind::Stop) {
        StopSound();
        return;
    }
    // The old sound is fully put away before the first step that can show an error box or return
    // early.
    autoRepeat_ = false;
    repeatPending_ = false;
    mediaOpened_ = false;
    player_.Close();
    autoRepeat_ = entry.autoRepeat;
    soundList_.clear();
    if (entry.soundList) {
        if (!FileExistsOrReport(entry.path)) {
            return;
        }
        const std::optional<std::string> bytes =
            // One byte past the bound tells a list the bound cuts from one that ends there.
            files_.ReadOrdinaryFile(entry.path, SoundListMaxBytes + 1, SoundListEnds);
        if (!bytes) {
            boxes_.Error(CutText("File \"" + entry.path + "\" cannot be read"));
            return;
        }
        // A single file becomes a list of one below, so both kinds share the random pick and the
        // repeat.
        soundList_ = ReadSoundList(*bytes);
        if (soundList_.empty()) {
            return;
        }
    } else {
        soundList_.push_back(entry.path);
    }
    PlayNextFromList();
}

void SoundPlayback::PlayNextFromList() {
    if (mediaOpened_ && player_.Stopped()) {
        mediaOpened_ = false;
    }
    if (mediaOpened_) {
        return;
    }
    // Set again only after a pick succeeds or is blank, so a missing or unplayable file ends the
    // repeat instead of raising its box again and again.
    repeatPending_ = false;
    if (soundList_.empty()) {
        return;
    }
    // A copy: a sound started beneath an error box replaces the list.
    const std::string entry =
        soundList_[static_cast<std::size_t>(random_.NextInt(static_cast<int>(soundList_.size())))];
    // A blank entry is a silent pick: nothing opens, yet with auto-repeat the next call draws
    // again.
    if (entry.empty()) {
        repeatPending_ = autoRepeat_;
        return;
    }
    if (!FileExistsOrReport(entry)) {
        return;
    }
    std::string error;
    if (!player_.Open(entry, error)) {
        boxes_.Error(CutText("File=\"" + entry + "\" " + error));
        return;
    }
    player_.Play();
    mediaOpened_ = true;
    repeatPending_ = autoRepeat_;
}

// The flags go first, so an end handler run during Close would find no repeat pending.
void SoundPlayback::StopSound() {
    repeatPending_ = false;
    autoRepeat_ = false;
    player_.Close();
}

void SoundPlayback::BeepIfEnabled() {
    if (parameters_.SoundBeep) {
        beep_.Play();
    }
}

bool SoundPlayback::FileExistsOrReport(const std::string& path) {
    if (files_.IsOrdinaryFile(path)) {
        return true;
    }
    boxes_.Error(CutText("File \"" + path + "\" does not exist"));
    return false;
}

} // namespace qubrixel
