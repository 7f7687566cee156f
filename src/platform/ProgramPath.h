// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

class ModulePath;

// The full path of the running executable, the root of every file name the program uses.
// No character-set conversion is needed on Linux.
std::string ProgramPath(const ModulePath& module);

} // namespace qubrixel
