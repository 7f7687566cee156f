// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileSystem.h"

#include <map>
#include <set>
#include <string>

namespace qubrixel::testing {

// Ordinary files by name and content; a name in unreadable exists but cannot be read.
class FakeFileSystem : public FileSystem {
public:
    bool IsOrdinaryFile(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> ReadOrdinaryFile(const std::string& path) const override {
        const auto file = files.find(path);
        if (file == files.end() || unreadable.contains(path)) {
            return std::nullopt;
        }
        return file->second;
    }

    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
};

} // namespace qubrixel::testing
