// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProfileStore.h"

#include <functional>
#include <string>

namespace qubrixel {

// Private profile files read and written by ourselves (QSettings would reorder keys, escape
// names and split values at commas). A write rewrites the whole file atomically: the new
// content goes to a temporary file in the same directory, which then replaces the original,
// so a failure at any point leaves the original untouched. Every line the write does not
// change is kept byte for byte, line ends included.
class IniProfile : public ProfileStore {
public:
    // Writes all of bytes to the open file descriptor fd; false on failure.
    using ByteWriter = std::function<bool(int fd, const std::string& bytes)>;

    // writer replaces the plain write of the temporary file (tests make it fail part-way).
    explicit IniProfile(ByteWriter writer = {});

    std::string ReadString(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& fallback) override;
    // Also false for a file whose owner write permission is clear, and for a section, key
    // or value that a line of the file could not hold (line breaks, "=" in a key, "]" in a
    // section).
    bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;
    bool FileExists(const std::string& file) override;

    // The plain writer: loops until every byte is written.
    static bool WriteAll(int fd, const std::string& bytes);

private:
    ByteWriter writer_;
};

} // namespace qubrixel
