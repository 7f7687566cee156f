// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileSystem.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace qubrixel::testing {

// What a bounded read of a file holding content returns.
inline std::string FileStart(const std::string& content, std::size_t limit,
                             std::string_view stops) {
    const std::string start = content.substr(0, limit);
    const std::size_t stop = start.find_first_of(stops);
    return stop == std::string::npos ? start : start.substr(0, stop + 1);
}

// Ordinary files by name and content; a name in unreadable exists but cannot be read.
class FakeFileSystem : public FileSystem {
public:
    bool IsOrdinaryFile(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> ReadOrdinaryFile(const std::string& path, std::size_t limit,
                                                std::string_view stops) const override {
        const auto file = files.find(path);
        if (file == files.end() || unreadable.contains(path)) {
            return std::nullopt;
        }
        return FileStart(file->second, limit, stops);
    }

    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
};

} // namespace qubrixel::testing
