// SPDX-License-Identifier: MIT
#include "platform/ProgramPath.h"

#include "platform/FileNames.h"
#include "platform/ModulePath.h"

namespace qubrixel {

// Takes the executable's path from module and cuts it to MaxTextLength characters.
std::string ProgramPath(const ModulePath& module) {
    return CutText(module.FileName());
}

} // namespace qubrixel
