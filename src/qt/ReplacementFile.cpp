// SPDX-License-Identifier: MIT
#include "qt/ReplacementFile.h"

#include "qt/OwnedTemporaries.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows in one path.
constexpr int MaxLinks = 40;

std::string SystemError(int code) {
    return std::strerror(code);
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

std::optional<fs::path> FinalTarget(const fs::path& path, std::string& error) {
    fs::path target = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) {
            return target;
        }
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            error = SystemError(ec.value());
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = SystemError(ELOOP);
    return std::nullopt;
}

std::unique_ptr<ReplacementFile> ReplacementFile::Create(const fs::path& path,
                                                         std::optional<unsigned> executeBits,
                                                         std::string& error) {
    if (path.filename().empty()) {
        error = SystemError(EISDIR);
        return nullptr;
    }
    const auto target = FinalTarget(path, error);
    if (!target) {
        return nullptr;
    }
    const mode_t umask = CurrentUmask();
    mode_t mode = 0666 & ~umask;
    struct stat info {};
    if (::stat(target->c_str(), &info) == 0) {
        // Renaming over a device or a pipe would put a file in its place.
        if (!S_ISREG(info.st_mode)) {
            error = S_ISDIR(info.st_mode) ? SystemError(EISDIR) : "Not an ordinary file";
            return nullptr;
        }
        mode = info.st_mode & 0777;
    } else if (errno != ENOENT) {
        error = SystemError(errno);
        return nullptr;
    }
    if (executeBits) {
        mode = (mode & 0666) | (*executeBits & 0111 & ~umask);
    }

    const fs::path dir = target->parent_path().empty() ? fs::path(".") : target->parent_path();
    // A writer killed part-way leaves its temporary file behind: the next one removes it.
    RemoveStaleTemporaries(dir);
    std::string temporary;
    const int fd = CreateOwnedTemporary(dir, target->filename().string(), 0600, temporary);
    if (fd < 0) {
        error = SystemError(errno);
        return nullptr;
    }
    // Media without Unix permissions refuse the change; the file is still good there.
    ::fchmod(fd, mode);
    return std::unique_ptr<ReplacementFile>(
        new ReplacementFile(fd, std::move(temporary), std::move(*target)));
}

ReplacementFile::ReplacementFile(int fd, std::string temporary, fs::path target)
    : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!committed_) {
        ::unlink(temporary_.c_str());
    }
}

bool ReplacementFile::Commit(std::string& error) {
    if (fd_ < 0) {
        error = SystemError(EBADF);
        return false;
    }
    // A full disk may only show when the data reach it, so flush before the rename.
    if (::fsync(fd_) != 0 && errno != EINVAL) {
        error = SystemError(errno);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error = SystemError(errno);
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = SystemError(errno);
        return false;
    }
    committed_ = true;
    return true;
}

} // namespace qubrixel
