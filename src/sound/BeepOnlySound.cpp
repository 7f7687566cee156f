// SPDX-License-Identifier: MIT
#include "sound/BeepOnlySound.h"

#include "platform/Beep.h"

namespace qubrixel {

// Checks the mode's SoundBeep switch before it plays the beep.
void BeepOnlySound::BeepIfEnabled() {
    if (parameters_.SoundBeep) {
        beep_.Play();
    }
}

} // namespace qubrixel
