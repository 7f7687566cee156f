// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace qubrixel::testing {

// A fresh directory for one test, removed with everything in it (made writable first, since
// tests take write permission away).
class TempDir {
public:
    explicit TempDir(const std::string& prefix) {
        // A modifiable string, because mkdtemp overwrites the six X's in place with the name it
        // chose.
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr) << "cannot make " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overloads report a failure here instead of throwing out of the
        // destructor.
        std::error_code ec;
        // Removing entries needs write and search permission on the directory. The bits are added
        // to path_ itself, not to its subdirectories.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Names of direct children only, in no particular order, so sort before comparing several.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty string,
// just like an empty file.
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace qubrixel::testing
