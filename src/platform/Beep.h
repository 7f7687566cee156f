// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// The system's short warning sound. It never interrupts the media player, and without a
// sound device it is silent: a beep has nobody to report to.
class Beep {
public:
    virtual ~Beep() = default;
    virtual void Play() = 0;
};

} // namespace qubrixel
