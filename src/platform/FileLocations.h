// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// What the file-location rules need to know of the system: whether the program's own
// directory takes new files, and where the user's configuration and the installed shared
// files live. Directories are given without a trailing separator.
class FileLocations {
public:
    virtual ~FileLocations() = default;
    // A new file can be created in the directory.
    virtual bool IsDirectoryWritable(const std::string& directory) const = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    // $XDG_CONFIG_HOME, by default ~/.config.
    virtual std::string ConfigHome() const = 0;
    // The installed shared files of the program (<prefix>/share/qubrixel); empty when unknown.
    virtual std::string ShareDirectory() const = 0;
    // Makes the directory and its missing parents; false when it is not there afterwards.
    virtual bool MakeDirectories(const std::string& directory) = 0;
};

} // namespace qubrixel
