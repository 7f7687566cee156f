// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// The command line the program was started with, as the old system handed it over: the
// parameters after the program's name joined by single blanks.
class CommandLine {
public:
    virtual ~CommandLine() = default;
    virtual std::string Text() const = 0;
};

} // namespace qubrixel
