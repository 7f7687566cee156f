// SPDX-License-Identifier: MIT
#include "setup/ProgramFiles.h"

#include "platform/ProgramPath.h"

namespace qubrixel {

std::string HelpFileName(const ModulePath& module, PathStyle style) {
    return CutText(ChangeExtension(ProgramPath(module), ".HLP", style));
}

std::string HelpIndexFileName(const ModulePath& module, PathStyle style) {
    return CutText(ChangeExtension(ProgramPath(module), ".GID", style));
}

std::string SettingsFileName(const ModulePath& module, PathStyle style) {
    return CutText(ChangeExtension(ProgramPath(module), ".INI", style));
}

} // namespace qubrixel
