// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class FileLocations;
class ModulePath;

// The settings file: beside the executable, the executable's path with ".INI", when the
// executable's directory takes new files (a copy in a directory of its own); otherwise the
// same file name in the program's folder of the user's configuration directory (an
// installation the user cannot write to).
std::string SettingsFilePath(const ModulePath& module, const FileLocations& locations,
                             PathStyle style = NativePathStyle());

// The program's folder of the user's configuration directory.
std::string ConfigDirectory(const FileLocations& locations, PathStyle style = NativePathStyle());

} // namespace qubrixel
