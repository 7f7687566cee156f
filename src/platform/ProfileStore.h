// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// Private profile (INI) files: section and key names compare without letter case,
// keys stay in the order written, reads are capped at 255 characters.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // The value of key in section, or fallback when the file, section or key is missing.
    virtual std::string ReadString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& fallback) = 0;
    // Creates file, section or key as needed, or replaces the value in place.
    // False when the file could not be written; the file is then left as it was.
    virtual bool WriteString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    virtual bool FileExists(const std::string& file) = 0;
};

} // namespace qubrixel
