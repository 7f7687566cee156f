// SPDX-License-Identifier: MIT
#include "setup/UninstallGame.h"

#include "platform/ProgramPath.h"
#include "setup/ProgramFiles.h"

namespace qubrixel {

// Builds the removal list purely by splitting paths; the directory is set first because NameFrom
// compares the other files' paths with it.
RemovalList UninstallFormNames(const ModulePath& module, const std::string& settingsFile,
                               const std::string& helpFile, PathStyle style) {
    const std::string programPath = ProgramPath(module);
    RemovalList list;
    list.directory = DirectoryPart(programPath, style);
    list.exeName = FileNamePart(programPath, style);
    list.hlpName = NameFrom(list.directory, helpFile, style);
    list.iniName = NameFrom(list.directory, settingsFile, style);
    // Starts from helpFile, so "/s/Q.HLP" gives "/s/Q.GID" even when the executable lies
    // elsewhere.
    list.gidName =
        NameFrom(list.directory, CutText(ChangeExtension(helpFile, ".GID", style)), style);
    return list;
}

} // namespace qubrixel
