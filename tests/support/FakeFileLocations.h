// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileLocations.h"

#include <set>
#include <string>
#include <vector>

namespace qubrixel::testing {

// A file system described by the test: which directories take new files, which files are
// there, and the two directories of the user and the installation. Made directories are
// recorded and exist afterwards.
class FakeFileLocations : public FileLocations {
public:
    bool IsDirectoryWritable(const std::string& directory) const override {
        return Writable.count(directory) > 0;
    }
    bool FileExists(const std::string& path) const override { return Files.count(path) > 0; }
    std::string ConfigHome() const override { return Config; }
    std::string ShareDirectory() const override { return Share; }
    bool MakeDirectories(const std::string& directory) override {
        Made.push_back(directory);
        Files.insert(directory);
        return true;
    }

    std::set<std::string> Writable;
    std::set<std::string> Files;
    std::string Config = "/home/player/.config";
    std::string Share = "/usr/share/qubrixel";
    std::vector<std::string> Made;
};

} // namespace qubrixel::testing
