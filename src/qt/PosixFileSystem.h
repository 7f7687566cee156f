// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileSystem.h"

#include <string>

namespace qubrixel {

// The file system of the running system, through POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    bool IsOrdinaryFile(const std::string& path) const override;
    std::optional<std::string> ReadOrdinaryFile(const std::string& path) const override;
};

// A descriptor open for reading on the ordinary file, or -1 with errno set. The open never
// waits: a pipe or device that took the file's place since it was tested is refused.
int OpenOrdinaryFile(const std::string& path);

} // namespace qubrixel
