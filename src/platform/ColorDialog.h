// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"

#include <optional>

namespace qubrixel {

// The system's colour dialog, modal.
class ColorDialog {
public:
    virtual ~ColorDialog() = default;
    // Starts from initial; the colour the user confirmed, nothing when cancelled.
    virtual std::optional<Color> Execute(Color initial) = 0;
};

} // namespace qubrixel
