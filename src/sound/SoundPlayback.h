// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MediaPlayer.h"
#include "sound/SoundEvents.h"

#include <string>
#include <vector>

namespace qubrixel {

class Beep;
class FileSystem;
class MessageBoxes;
class Random;
struct ModeParameters;

// The sound entries of the selected mode played on the one media player: single files and
// random picks from sound lists, auto-repeat polled by the timer (and started at once where
// the player tells the end), "(none)" and "(stop)".
// Only one sound plays at a time. Error boxes are modal and let ticks run beneath them, so
// every step that shows one changes no state after it: a sound started beneath the box wins.
class SoundPlayback : public SoundEvents {
public:
    // parameters: the settings' record of the selected mode, read at every event.
    SoundPlayback(const ModeParameters& parameters, MediaPlayer& player, Beep& beep,
                  const FileSystem& files, MessageBoxes& boxes, Random& random)
        : parameters_(parameters), player_(player), beep_(beep), files_(files), boxes_(boxes),
          random_(random) {
        // A repeat starts again as the file ends, not at the next tick.
        player_.SetEndHandler([this] {
            if (repeatPending_) {
                PlayNextFromList();
            }
        });
    }
    ~SoundPlayback() override { player_.SetEndHandler({}); }
    SoundPlayback(const SoundPlayback&) = delete;
    SoundPlayback& operator=(const SoundPlayback&) = delete;

    void PlaySoundEvent(SoundSlot slot) override;
    void PlaySoundEntry(const std::string& entry) override;
    void BeepIfEnabled() override;
    void StopSound() override;
    bool RepeatPending() const override { return repeatPending_; }
    void PlayNextFromList() override;

    // True for an ordinary file; otherwise the " does not exist" error box.
    bool FileExistsOrReport(const std::string& path);

    const std::vector<std::string>& SoundList() const { return soundList_; }
    bool AutoRepeat() const { return autoRepeat_; }
    bool MediaOpened() const { return mediaOpened_; }

private:
    const ModeParameters& parameters_;
    MediaPlayer& player_;
    Beep& beep_;
    const FileSystem& files_;
    MessageBoxes& boxes_;
    Random& random_;

    std::vector<std::string> soundList_;
    bool autoRepeat_ = false;
    bool repeatPending_ = false;
    bool mediaOpened_ = false;
};

} // namespace qubrixel
