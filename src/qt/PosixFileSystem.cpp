// SPDX-License-Identifier: MIT
#include "qt/PosixFileSystem.h"

#include "qt/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

// Answers questions about paths and does the program's file reads and writes through plain POSIX
// calls. Both ways of reading get their descriptor from OpenOrdinaryFile: ReadOrdinaryFile drains
// and closes it itself, while OpenForReading passes it to a PosixReader, which closes it when
// destroyed. Writing goes through a PosixReplacement, which fills the descriptor of a
// ReplacementFile until Commit. Where a method has an error parameter, it gets the text for errno.
std::string SystemError(int code) {
    return std::strerror(code);
}

// Nanoseconds count as well, so a rewrite to the same length within one second still shows, as far
// as the file system's timestamps can tell.
bool SameSizeAndTime(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

class PosixReader : public FileReader {
public:
    // Takes over fd. The opened record must come from the same descriptor before the first read,
    // since ChangedSinceOpened measures against it.
    PosixReader(int fd, const struct stat& opened) : fd_(fd), opened_(opened) {}
    ~PosixReader() override { ::close(fd_); }
    PosixReader(const PosixReader&) = delete;
    PosixReader& operator=(const PosixReader&) = delete;

    // May return fewer bytes than asked for, and 0 at the end of the file. A call broken off by a
    // signal is repeated, so EINTR never reaches the caller.
    std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error) override {
        for (;;) {
            const ssize_t count = ::read(fd_, buffer, size);
            if (count >= 0) {
                read_ += count;
                return count;
            }
            if (errno != EINTR) {
                error = SystemError(errno);
                return -1;
            }
        }
    }
    // Keeps just the three execute bits: mode 0755 gives 0111, mode 0644 gives 0.
    unsigned ExecutePermissions() const override { return opened_.st_mode & 0111u; }
    // Meaningful only once Read has reached the end: a 100-byte file of which 60 bytes were read
    // counts as changed. A failing fstat counts as changed too.
    bool ChangedSinceOpened() const override {
        struct stat now {};
        return ::fstat(fd_, &now) != 0 || !SameSizeAndTime(opened_, now) ||
               read_ != opened_.st_size;
    }

private:
    int fd_;
    struct stat opened_;
    off_t read_ = 0;
};

class PosixReplacement : public FileReplacement {
public:
    explicit PosixReplacement(std::unique_ptr<ReplacementFile> file) : file_(std::move(file)) {}

    // One write may take only part of the data: if 4 of 10 bytes go out, data moves on by 4 and
    // the next round writes the other 6.
    bool Write(const char* data, std::size_t size, std::string& error) override {
        while (size > 0) {
            const ssize_t count = ::write(file_->Descriptor(), data, size);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            // A count of 0 sets no errno, so it is reported as a full disk; carrying on instead
            // could loop without end.
            if (count <= 0) {
                error = SystemError(count < 0 ? errno : ENOSPC);
                return false;
            }
            data += count;
            size -= static_cast<std::size_t>(count);
        }
        return true;
    }

    bool Commit(std::string& error) override { return file_->Commit(error); }

private:
    std::unique_ptr<ReplacementFile> file_;
};

} // namespace

bool PosixFileSystem::IsOrdinaryFile(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Returns the bytes up to and including the first one found in stops, or up to limit or the end of
// the file: "ab\ncd" with stops "\n" gives "ab\n". A read error discards what was already
// gathered. A result of exactly limit bytes does not tell whether the file goes on.
std::optional<std::string> PosixFileSystem::ReadOrdinaryFile(const std::string& path,
                                                             std::size_t limit,
                                                             std::string_view stops) const {
    const int fd = OpenOrdinaryFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char block[8192];
    while (bytes.size() < limit) {
        // The last request shrinks so that the result never passes limit: with a limit of 10000,
        // at most 8192 bytes are asked for first, then 1808 if that block came full.
        const ssize_t got = ::read(fd, block, std::min(sizeof block, limit - bytes.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        const std::string_view read(block, static_cast<std::size_t>(got));
        const std::size_t stop = read.find_first_of(stops);
        if (stop != std::string_view::npos) {
            bytes.append(read.substr(0, stop + 1));
            break;
        }
        bytes.append(read);
    }
    ::close(fd);
    return bytes;
}

// The type is tested on the open descriptor, not on the path, so the file tested is the file read.
// Without O_NONBLOCK the open would hang on a pipe that has no writer.
int OpenOrdinaryFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after close, which may change errno, and needed because a successful fstat on a pipe
        // or directory leaves no error for the caller to report.
        errno = ENOENT;
        return -1;
    }
    // Reads of an ordinary file never wait anyway; blocking reads keep stdio simple.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A path that stat cannot reach is not special either, so false does not mean that an ordinary
// file or directory is there.
bool PosixFileSystem::IsSpecialFile(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool PosixFileSystem::IsExistingDirectory(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Device and inode together identify a file, so hard links and symbolic links to one file compare
// equal. If either path cannot be reached, the answer is false.
bool PosixFileSystem::IsSameFile(const std::string& first, const std::string& second) const {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates the last component only: a missing parent fails, and so does a directory that already
// exists. The umask narrows the 0777.
bool PosixFileSystem::MakeDirectory(const std::string& path, std::string& error) {
    if (::mkdir(path.c_str(), 0777) != 0) {
        error = SystemError(errno);
        return false;
    }
    return true;
}

std::unique_ptr<FileReader> PosixFileSystem::OpenForReading(const std::string& path,
                                                            std::string& error) {
    const int fd = OpenOrdinaryFile(path);
    if (fd < 0) {
        error = SystemError(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // The text is taken before close, which could overwrite errno.
        error = SystemError(errno);
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixReader>(fd, info);
}

std::unique_ptr<FileReplacement>
PosixFileSystem::CreateReplacement(const std::string& path,
                                   std::optional<unsigned> executePermissions, std::string& error) {
    auto file = ReplacementFile::Create(path, executePermissions, error);
    if (!file) {
        return nullptr;
    }
    return std::make_unique<PosixReplacement>(std::move(file));
}

} // namespace qubrixel
