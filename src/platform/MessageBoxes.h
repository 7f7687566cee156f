// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// The three modal boxes of the program. Texts are shown as they stand.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Caption "Error", error icon, one OK button.
    virtual void Error(const std::string& text) = 0;
    // Caption "Confirm", confirmation icon, OK and Cancel; true only for OK.
    virtual bool Confirm(const std::string& text) = 0;
    // Caption: the executable's file name; no icon, one OK button.
    virtual void Message(const std::string& text) = 0;
};

} // namespace qubrixel
