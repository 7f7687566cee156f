// SPDX-License-Identifier: MIT
#pragma once

#include "sound/SoundEvents.h"

namespace qubrixel {

struct ModeParameters;

// Sound as far as it goes without multimedia playback: only the error beep.
class QtBeepSound : public SoundEvents {
public:
    // parameters: the settings' record of the selected mode, read at every beep.
    explicit QtBeepSound(const ModeParameters& parameters) : parameters_(parameters) {}

    void PlaySoundEvent(SoundSlot /*slot*/) override {}
    void BeepIfEnabled() override;
    void StopSound() override {}
    bool RepeatPending() const override { return false; }
    void PlayNextFromList() override {}

private:
    const ModeParameters& parameters_;
};

} // namespace qubrixel
