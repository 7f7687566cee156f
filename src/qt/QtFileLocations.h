// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileLocations.h"

namespace qubrixel {

class ModulePath;

// The file system's answers: write permission as the running user has it, the XDG
// configuration home, and the shared files at a fixed place relative to the executable's
// directory, so an installed tree works under any prefix.
class QtFileLocations : public FileLocations {
public:
    // shareFromProgram: the shared files' directory relative to the executable's
    // ("../share/qubrixel").
    QtFileLocations(const ModulePath& module, std::string shareFromProgram);

    bool IsDirectoryWritable(const std::string& directory) const override;
    bool FileExists(const std::string& path) const override;
    std::string ConfigHome() const override;
    std::string ShareDirectory() const override;
    bool MakeDirectories(const std::string& directory) override;

private:
    const ModulePath& module_;
    std::string shareFromProgram_;
};

} // namespace qubrixel
