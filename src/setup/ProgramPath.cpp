// SPDX-License-Identifier: MIT
#include "setup/ProgramPath.h"

#include "platform/ModulePath.h"
#include "setup/FileNames.h"

namespace qubrixel {

// Cuts the module's file name to the length of a text.
std::string ProgramPath(const ModulePath& module) {
    return CutText(module.FileName());
}

} // namespace qubrixel
