// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>
#include <vector>

namespace qubrixel {

class FileLocations;
class ModulePath;

// The files that belong to the program, all derived from its own path and rebuilt at
// every use, so a copy run from elsewhere uses the files beside that copy.
std::string HelpFileName(const ModulePath& module, PathStyle style = NativePathStyle());
// The help file as the Instructions command names it: the executable's file name with the
// help extension and no directory, so the viewer finds it beside the executable.
std::string HelpFileNameForViewer(const ModulePath& module, PathStyle style = NativePathStyle());
// The help viewer's index, which the program never writes but lists for removal.
std::string HelpIndexFileName(const ModulePath& module, PathStyle style = NativePathStyle());
std::string SettingsFileName(const ModulePath& module, PathStyle style = NativePathStyle());

// Where the help viewer looks for a help file named without a directory, in order: beside
// the executable, then in the installed shared files when there are any.
std::vector<std::string> HelpSearchDirectories(const ModulePath& module,
                                               const FileLocations* locations,
                                               PathStyle style = NativePathStyle());
// The help file the program has, with its directory: the first of the search directories
// that holds it, else the one beside the executable (which may be missing).
std::string HelpFilePath(const ModulePath& module, const FileLocations* locations,
                         PathStyle style = NativePathStyle());
// A file's name alone when it lies in directory (which ends in its separator), else its
// whole path: how the maintenance dialogs name a file beside the program or elsewhere.
std::string NameFrom(const std::string& directory, const std::string& path,
                     PathStyle style = NativePathStyle());

// The folder of the sounds that come with the program, with its trailing separator: "sounds"
// beside the executable when it is there, else the installed one, else empty.
std::string SoundsDirectory(const ModulePath& module, const FileLocations& locations,
                            PathStyle style = NativePathStyle());

// The perfect opener's book, "perfect.book": beside the executable when it is there, else the
// installed one, else the one beside the executable (which is then missing).
std::string PerfectBookPath(const ModulePath& module, const FileLocations& locations,
                            PathStyle style = NativePathStyle());

} // namespace qubrixel
