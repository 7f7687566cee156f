// SPDX-License-Identifier: MIT
#pragma once

#include "sound/SoundEvents.h"

namespace qubrixel {

class Beep;

// Sound as far as it goes without multimedia playback: only the error beep.
class BeepOnlySound : public SoundEvents {
public:
    // parameters: the settings' record of the selected mode, read at every beep.
    BeepOnlySound(const ModeParameters& parameters, Beep& beep)
        : parameters_(parameters), beep_(beep) {}

    void PlaySoundEvent(SoundSlot /*slot*/) override {}
    void BeepIfEnabled() override;
    void StopSound() override {}
    bool RepeatPending() const override { return false; }
    void PlayNextFromList() override {}

private:
    const ModeParameters& parameters_;
    Beep& beep_;
};

} // namespace qubrixel
