// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Beep.h"

namespace qubrixel {

// The desktop's own bell.
class QtBeep : public Beep {
public:
    void Play() override;
};

} // namespace qubrixel
