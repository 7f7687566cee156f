// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// The system's short warning sound.
class Beep {
public:
    virtual ~Beep() = default;
    virtual void Play() = 0;
};

} // namespace qubrixel
