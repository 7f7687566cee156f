// SPDX-License-Identifier: MIT
#include "setup/UninstallGame.h"

#include "platform/ProgramPath.h"

namespace qubrixel {

RemovalList UninstallFormNames(const ModulePath& module, PathStyle style) {
    const std::string programPath = ProgramPath(module);
    RemovalList list;
    list.directory = DirectoryPart(programPath, style);
    list.exeName = FileNamePart(programPath, style);
    list.hlpName = CutText(ChangeExtension(list.exeName, ".HLP", style));
    list.iniName = CutText(ChangeExtension(list.exeName, ".INI", style));
    list.gidName = CutText(ChangeExtension(list.exeName, ".GID", style));
    return list;
}

} // namespace qubrixel
