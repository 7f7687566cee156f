// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileLocations.h"
#include "platform/ModulePath.h"

#include <optional>
#include <string>

namespace qubrixel {

inline constexpr const char* PuzzleFileName = "puzzles.txt";

// The puzzle set beside the program, else among the installed shared files; the name beside
// the program when neither holds it, so a message names where it was looked for first.
std::string PuzzleFilePath(const ModulePath& module, const FileLocations* locations);

// The text of a regular file, at most one byte more than a puzzle file may hold (so the
// reader refuses a larger one); nothing when it is no regular file or cannot be read. The
// kind is checked before the file is opened, so a named pipe cannot hang the window.
std::optional<std::string> ReadPuzzleText(const std::string& path);

} // namespace qubrixel
