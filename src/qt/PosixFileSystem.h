// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileSystem.h"

#include <string>

namespace qubrixel {

// The file system of the running system, through POSIX calls. Replacements are written by
// ReplacementFile: through symbolic links, in the target's directory, renamed over it.
class PosixFileSystem : public WritableFileSystem {
public:
    bool IsOrdinaryFile(const std::string& path) const override;
    std::optional<std::string> ReadOrdinaryFile(const std::string& path, std::size_t limit,
                                                std::string_view stops) const override;

    bool IsExistingDirectory(const std::string& path) const override;
    bool IsSpecialFile(const std::string& path) const override;
    bool IsSameFile(const std::string& first, const std::string& second) const override;
    bool MakeDirectory(const std::string& path, std::string& error) override;
    std::unique_ptr<FileReader> OpenForReading(const std::string& path,
                                               std::string& error) override;
    std::unique_ptr<FileReplacement> CreateReplacement(const std::string& path,
                                                       std::optional<unsigned> executePermissions,
                                                       std::string& error) override;
};

// A descriptor open for reading on the ordinary file, or -1 with errno set. The open never
// waits: a pipe or device that took the file's place since it was tested is refused.
int OpenOrdinaryFile(const std::string& path);

} // namespace qubrixel
