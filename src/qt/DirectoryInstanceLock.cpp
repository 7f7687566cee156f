// SPDX-License-Identifier: MIT
#include "qt/DirectoryInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qubrixel {
namespace {

// Settles on a directory at construction and locks it through a descriptor kept open until the
// destructor closes it, which releases the lock.
QString ExistingDirectoryFor(const QString& file) {
    QString directory = QFileInfo(file).absolutePath();
    if (!QFileInfo(directory).isDir()) {
        QDir().mkpath(directory);
    }
    // Climbs when the directory could not be made: from /a/b/c with only /a there, it tries /a/b,
    // then /a. The root is its own parent, which ends the loop.
    while (!QFileInfo(directory).isDir()) {
        const QString parent = QFileInfo(directory).path();
        if (parent == directory) {
            break;
        }
        directory = parent;
    }
    return directory;
}

} // namespace

DirectoryInstanceLock::DirectoryInstanceLock(const QString& settingsFile)
    : directory_(ExistingDirectoryFor(settingsFile)) {}

DirectoryInstanceLock::~DirectoryInstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool DirectoryInstanceLock::TryLock() {
    // A second open in this process would conflict with its own flock and look like another
    // instance.
    if (fd_ >= 0) {
        return true;
    }
    // Close-on-exec: a program started from here (a help viewer, a menu editor) must not
    // keep the lock after this one ends.
    const int fd =
        ::open(QFile::encodeName(directory_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is read before the close, which may overwrite it.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    fd_ = fd;
    return true;
}

} // namespace qubrixel
