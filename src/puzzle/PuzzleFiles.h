// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileLocations.h"
#include "platform/ModulePath.h"

#include <string>

namespace qubrixel {

inline constexpr const char* PuzzleFileName = "puzzles.txt";

// The puzzle set beside the program, else among the installed shared files; the name beside
// the program when neither holds it, so a message names where it was looked for first.
std::string PuzzleFilePath(const ModulePath& module, const FileLocations* locations);

} // namespace qubrixel
