// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// Writes whole files the user named.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Replaces path with bytes through a temporary file beside it and a rename, so the file
    // is either the old one or the whole new one. False when that fails; the old file (if
    // any) is then untouched and no temporary file is left.
    virtual bool ReplaceFile(const std::string& path, const std::string& bytes) = 0;
};

} // namespace qubrixel
