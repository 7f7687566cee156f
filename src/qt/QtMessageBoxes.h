// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MessageBoxes.h"

#include <string>

namespace qubrixel {

// The three modal boxes over QMessageBox, modal to the whole application.
class QtMessageBoxes : public MessageBoxes {
public:
    // plainCaption: the caption of the plain box, the executable's file name.
    explicit QtMessageBoxes(std::string plainCaption) : plainCaption_(std::move(plainCaption)) {}

    void Error(const std::string& text) override;
    bool Confirm(const std::string& text) override;
    void Message(const std::string& text) override;

private:
    std::string plainCaption_;
};

} // namespace qubrixel
