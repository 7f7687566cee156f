// SPDX-License-Identifier: MIT
#pragma once

#include "platform/CommandLine.h"

#include <string>

namespace qubrixel {

// The command line from main's arguments: argv[1..] joined by single blanks, so an
// argument holding blanks counts as several parameters, as on the old system.
class ArgvCommandLine : public CommandLine {
public:
    ArgvCommandLine(int argc, const char* const* argv) : text_(Join(argc, argv)) {}
    std::string Text() const override { return text_; }

    static std::string Join(int argc, const char* const* argv);

private:
    std::string text_;
};

} // namespace qubrixel
