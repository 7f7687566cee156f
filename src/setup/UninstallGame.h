// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class ModulePath;

// What the user must delete by hand to remove the program: all four names share the
// executable's stem and lie in its directory. Nothing is looked up on disk.
struct RemovalList {
    std::string exeName;
    std::string iniName;
    std::string hlpName;
    std::string gidName; // the help viewer's hidden index
    std::string directory;
};

RemovalList UninstallFormNames(const ModulePath& module, PathStyle style = NativePathStyle());

} // namespace qubrixel
