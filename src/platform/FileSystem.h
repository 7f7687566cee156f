// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace qubrixel {

// The files the program reads by a name the user typed. Only ordinary files count: a
// directory, device or pipe of that name is no file, so opening it can never block.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // An ordinary file of that name exists (symbolic links followed).
    virtual bool IsOrdinaryFile(const std::string& path) const = 0;
    // The whole content of the ordinary file; nothing when it cannot be read.
    virtual std::optional<std::string> ReadOrdinaryFile(const std::string& path) const = 0;
};

} // namespace qubrixel
