// SPDX-License-Identifier: MIT
#include "platform/QtBeepSound.h"

#include "settings/ModeParameters.h"

#include <QApplication>

namespace qubrixel {

// Sounds Qt's beep only while SoundBeep is set in the shared mode parameters.
void QtBeepSound::BeepIfEnabled() {
    if (parameters_.SoundBeep) {
        QApplication::beep();
    }
}

} // namespace qubrixel
