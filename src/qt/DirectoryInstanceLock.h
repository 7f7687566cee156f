// SPDX-License-Identifier: MIT
#pragma once

#include "platform/InstanceLock.h"

#include <QString>

namespace qubrixel {

// One instance per settings file: an exclusive flock on the directory that holds it. The lock
// belongs to the directory itself (its device and inode), so every path to it, through links
// or bind mounts, and every environment meets the same lock, and nothing is written for it.
// The system drops the lock of a process that ends, however it ends. A directory that does not
// exist yet is made first, as the settings file will be written there.
class DirectoryInstanceLock : public InstanceLock {
public:
    explicit DirectoryInstanceLock(const QString& settingsFile);
    ~DirectoryInstanceLock() override;
    DirectoryInstanceLock(const DirectoryInstanceLock&) = delete;
    DirectoryInstanceLock& operator=(const DirectoryInstanceLock&) = delete;

    // False only when another process holds the lock; a directory that cannot be opened or
    // locked at all (a file system without locks) lets the program run.
    bool TryLock() override;
    // The directory locked: the settings file's, or its nearest existing ancestor when it
    // cannot be made.
    QString LockedDirectory() const { return directory_; }

private:
    QString directory_;
    int fd_ = -1;
};

} // namespace qubrixel
