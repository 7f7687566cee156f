// SPDX-License-Identifier: MIT
#include "setup/DebugSwitch.h"

#include <algorithm>

namespace qubrixel {
namespace {

// Bytes of UTF-8 sequences are above 32 too; a plain char would be negative for them.
bool IsSeparator(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::vector<std::string> SplitParameters(std::string_view commandLine) {
    std::vector<std::string> parameters;
    auto at = commandLine.begin();
    while (at != commandLine.end()) {
        at = std::find_if_not(at, commandLine.end(), IsSeparator);
        const auto end = std::find_if(at, commandLine.end(), IsSeparator);
        if (at != end) {
            parameters.emplace_back(at, end);
        }
        at = end;
    }
    return parameters;
}

bool HasDebugSwitch(std::string_view commandLine) {
    const std::vector<std::string> parameters = SplitParameters(commandLine);
    return std::find(parameters.begin(), parameters.end(), DebugSwitchText) != parameters.end();
}

} // namespace qubrixel
