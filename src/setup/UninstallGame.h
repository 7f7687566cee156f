// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class ModulePath;

// What the user must delete by hand to remove the program: all four names share the
// executable's stem. A file in the executable's directory is named alone, one elsewhere (the
// settings and help of an installation the user cannot write to) with its whole path; the
// help viewer's index lies beside the help file. Nothing is looked up on disk here.
struct RemovalList {
    std::string exeName;
    std::string iniName;
    std::string hlpName;
    std::string gidName; // the help viewer's hidden index
    std::string directory;
};

// settingsFile and helpFile are the program's own, with their directories.
RemovalList UninstallFormNames(const ModulePath& module, const std::string& settingsFile,
                               const std::string& helpFile, PathStyle style = NativePathStyle());

} // namespace qubrixel
