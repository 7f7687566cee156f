// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ColorDialog.h"

namespace qubrixel {

// The colour dialog over QColorDialog, modal to the window that is active.
class QtColorDialog : public ColorDialog {
public:
    std::optional<Color> Execute(Color initial) override;
};

} // namespace qubrixel
