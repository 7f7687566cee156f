// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleFiles.h"

#include "platform/FileNames.h"
#include "platform/ProgramPath.h"

namespace qubrixel {

std::string PuzzleFilePath(const ModulePath& module, const FileLocations* locations) {
    const std::string beside = DirectoryPart(ProgramPath(module)) + PuzzleFileName;
    if (locations == nullptr || locations->FileExists(beside) ||
        locations->ShareDirectory().empty()) {
        return beside;
    }
    const std::string shared = locations->ShareDirectory() + "/" + PuzzleFileName;
    return locations->FileExists(shared) ? shared : beside;
}

} // namespace qubrixel
