// SPDX-License-Identifier: MIT
#include "qt/OwnedTemporaries.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

// Creation and clean-up both take the prefix from here; if they differed, leftovers would not be
// recognised.
std::string Prefix(const std::string& fileName) {
    return "." + fileName + ".tmp";
}

// The pid of the writer a temporary file's name gives, or nothing for a name we do not make:
// ".", a file name, ".tmp", the pid, "-" and a serial number. The name may hold ".tmp" itself,
// so the last one counts.
std::optional<pid_t> TemporaryOwner(std::string_view name) {
    constexpr std::string_view marker = ".tmp";
    const std::size_t at = name.rfind(marker);
    if (at == std::string_view::npos || at < 2 || name.front() != '.') {
        return std::nullopt;
    }
    const char* first = name.data() + at + marker.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(first, last, pid);
    if (ec != std::errc{} || end == first || pid <= 0 || end == last || *end != '-') {
        return std::nullopt;
    }
    unsigned long serial = 0;
    const char* serialStart = end + 1;
    const auto [serialEnd, serialEc] = std::from_chars(serialStart, last, serial);
    if (serialEc != std::errc{} || serialEnd == serialStart || serialEnd != last) {
        return std::nullopt;
    }
    return pid;
}

// Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH means it is gone;
// EPERM comes from one that runs under another user.
bool WriterIsGone(pid_t pid) {
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

int CreateOwnedTemporary(const std::filesystem::path& dir, const std::string& fileName,
                         unsigned permissions, std::string& path) {
    // Shared by all threads of the process; being atomic, it gives each call its own number.
    static std::atomic<unsigned long> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = (dir /
                (Prefix(fileName) + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                   .string();
        // O_EXCL refuses a name already there, such as a leftover of an earlier process with the
        // same pid, and the loop then tries the next number. The caller has to close the
        // descriptor.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              static_cast<mode_t>(permissions));
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

void RemoveStaleTemporaries(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto pid = TemporaryOwner(it->path().filename().string());
        if (!pid || !WriterIsGone(*pid)) {
            continue;
        }
        // Root may remove anything: the owner, not the permission, decides whose it is.
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid()) {
            ::unlink(it->path().c_str());
        }
    }
}

} // namespace qubrixel
