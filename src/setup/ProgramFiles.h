// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class ModulePath;

// The files that belong to the program, all derived from its own path and rebuilt at
// every use, so a copy run from elsewhere uses the files beside that copy.
std::string HelpFileName(const ModulePath& module, PathStyle style = NativePathStyle());
// The help viewer's index, which the program never writes but lists for removal.
std::string HelpIndexFileName(const ModulePath& module, PathStyle style = NativePathStyle());
std::string SettingsFileName(const ModulePath& module, PathStyle style = NativePathStyle());

} // namespace qubrixel
