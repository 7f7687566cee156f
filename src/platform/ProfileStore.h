// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

struct ProfileEntry {
    std::string key;
    std::string value;
};

// Private profile (INI) files: section and key names compare without letter case,
// keys stay in the order written, reads are capped at 255 characters.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // The value of key in section, or fallback when the file, section or key is missing.
    virtual std::string ReadString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& fallback) = 0;
    // The values of keys in section, each as ReadString gives it, nothing where a key is
    // missing; the file is read once for all of them.
    virtual std::vector<std::optional<std::string>>
    ReadStrings(const std::string& file, const std::string& section,
                const std::vector<std::string>& keys) = 0;
    // Creates file, section or key as needed, or replaces the value in place.
    // False when the file could not be written; the file is then left as it was.
    virtual bool WriteString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    // Every entry in turn, as WriteString would, in one rewrite of the file: all of them are
    // written or, on false, none.
    virtual bool WriteStrings(const std::string& file, const std::string& section,
                              const std::vector<ProfileEntry>& entries) = 0;
    virtual bool FileExists(const std::string& file) = 0;
};

// A value as a line of the file keeps it: without blanks at either end. A read trims again
// after its cut, so what it returns is always what a write of it reads back.
inline std::string_view TrimProfileBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace qubrixel
