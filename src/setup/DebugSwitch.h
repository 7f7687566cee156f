// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

// The command-line parameter that turns on the debug trace window.
constexpr std::string_view DebugSwitchText = "$O$";

// The parameters of a command line: runs of characters with codes above 32, separated by
// characters with codes 32 or below. Quotes are ordinary characters.
std::vector<std::string> SplitParameters(std::string_view commandLine);

// True when some parameter equals "$O$" exactly (case-sensitive, nothing before or after).
bool HasDebugSwitch(std::string_view commandLine);

} // namespace qubrixel
