// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProfileStore.h"

#include <cstddef>
#include <functional>
#include <string>

namespace qubrixel {

// Private profile files read and written by ourselves (QSettings would reorder keys, escape
// names and split values at commas). A line ends at LF, CR LF or a lone CR. A write rewrites
// the whole file atomically: the new content goes to a temporary file in the same directory,
// which then replaces the original, so a failure at any point leaves the original untouched.
// Every line the write does not change is kept byte for byte, line ends included. Temporary
// files left behind by an instance that died mid-write are removed by the next write.
// A read looks at the file's first MaxFileBytes only, so a huge or sparse file never holds up
// the program; a write keeps every byte, so it refuses a file over that bound.
class IniProfile : public ProfileStore {
public:
    // Far above what a real file holds: the program's three sections of 25 keys, whose
    // values are read as at most 255 characters, come to about 21 KB, and the settings
    // benchmark keeps 12 MB of notes by hand in front of them. Reading this much still takes
    // only milliseconds.
    static constexpr std::size_t MaxFileBytes = std::size_t{16} << 20;

    // Writes all of bytes to the open file descriptor fd; false on failure.
    using ByteWriter = std::function<bool(int fd, const std::string& bytes)>;

    // writer replaces the plain write of the temporary file (tests make it fail part-way).
    explicit IniProfile(ByteWriter writer = {});

    std::string ReadString(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& fallback) override;
    std::vector<std::optional<std::string>>
    ReadStrings(const std::string& file, const std::string& section,
                const std::vector<std::string>& keys) override;
    // Also false for a file whose owner write permission is clear, and for a section, key
    // or value that a line of the file could not hold: line breaks anywhere, "]" or blanks
    // at either end of a section, "=" in a key, a key that is empty, has blanks at either
    // end or starts with "[", ";" or "#".
    bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;
    bool WriteStrings(const std::string& file, const std::string& section,
                      const std::vector<ProfileEntry>& entries) override;
    bool FileExists(const std::string& file) override;

    // The plain writer: loops until every byte is written.
    static bool WriteAll(int fd, const std::string& bytes);

private:
    ByteWriter writer_;
};

} // namespace qubrixel
