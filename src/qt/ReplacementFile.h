// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qubrixel {

// The file a path finally names: its symbolic links followed one by one, so that the file
// they lead to is replaced and each link stays a link. The result need not exist (a link may
// name a file yet to be made); nothing, with error set, for a loop of links.
std::optional<std::filesystem::path> FinalTarget(const std::filesystem::path& path,
                                                 std::string& error);

// The one way the program writes a file: the new content goes to a temporary file in the
// directory of the path's final target and is renamed over the target only by Commit, so a
// failure or a kill at any point leaves the target, or its absence, as it was. Before the
// temporary is made, those that writers which died left in that directory go, whatever file
// they were for. Errors are the system's description of what went wrong.
class ReplacementFile {
public:
    // executeBits nothing: the file keeps its permissions (a new one gets the usual ones,
    // 0666 less the umask). A value: its read and write bits stay as they were (or are the
    // usual ones), and it gets these execute bits, less the umask. A target that exists
    // and is not an ordinary file is refused.
    static std::unique_ptr<ReplacementFile> Create(const std::filesystem::path& path,
                                                   std::optional<unsigned> executeBits,
                                                   std::string& error);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Open for writing until Commit.
    int Descriptor() const { return fd_; }
    // The file that Commit replaces.
    const std::filesystem::path& Target() const { return target_; }
    // Everything on the disk, then the new file in the place of the old one.
    bool Commit(std::string& error);

private:
    ReplacementFile(int fd, std::string temporary, std::filesystem::path target);

    int fd_;
    std::string temporary_;
    std::filesystem::path target_;
    bool committed_ = false;
};

} // namespace qubrixel
