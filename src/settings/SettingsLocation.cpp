// SPDX-License-Identifier: MIT
#include "settings/SettingsLocation.h"

#include "platform/FileLocations.h"
#include "platform/ProgramPath.h"

namespace qubrixel {

// Decides where the settings file lies: beside the executable if that directory is writable or no
// configuration directory is known, otherwise in the program's own folder there.
std::string ConfigDirectory(const FileLocations& locations, PathStyle style) {
    return JoinPath(locations.ConfigHome(), "qubrixel", style);
}

std::string SettingsFilePath(const ModulePath& module, const FileLocations& locations,
                             PathStyle style) {
    const std::string program = ProgramPath(module);
    const std::string beside = CutText(ChangeExtension(program, ".INI", style));
    // With no configuration directory known there is no better place than beside.
    if (locations.IsDirectoryWritable(DirectoryPart(program, style)) ||
        locations.ConfigHome().empty()) {
        return beside;
    }
    // Only the file name is taken from the path beside the executable, so both places use the same
    // name.
    return CutText(JoinPath(ConfigDirectory(locations, style), FileNamePart(beside, style), style));
}

} // namespace qubrixel
