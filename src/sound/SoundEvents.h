// SPDX-License-Identifier: MIT
#pragma once

#include "settings/ModeParameters.h"

#include <string>

namespace qubrixel {

// What the game flow and the windows ask of sound. Playback itself lives behind this.
class SoundEvents {
public:
    virtual ~SoundEvents() = default;
    // A game event's sound, when the mode's multimedia sounds are on.
    virtual void PlaySoundEvent(SoundSlot slot) = 0;
    // Any sound entry, whatever the mode's switches say (the Preview button).
    virtual void PlaySoundEntry(const std::string& entry) = 0;
    // The error beep, silent when the mode's beeps are off.
    virtual void BeepIfEnabled() = 0;
    virtual void StopSound() = 0;
    // Auto-repeat: the timer asks for the next sound while one is pending.
    virtual bool RepeatPending() const = 0;
    virtual void PlayNextFromList() = 0;
};

} // namespace qubrixel
