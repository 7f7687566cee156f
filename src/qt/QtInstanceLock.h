// SPDX-License-Identifier: MIT
#pragma once

#include "platform/InstanceLock.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace qubrixel {

// A lock file per user and per file the instance owns (the executable, or its settings file):
// its name is a hash of that file's canonical path, in the user's runtime directory (or the
// temporary directory). A file that does not exist yet counts by its nearest existing
// directory's canonical path, so it keeps its lock once made. The lock of a process that died
// is taken over; a live holder keeps it however old the file is.
class QtInstanceLock : public InstanceLock {
public:
    // lockDirectory empty: the user's runtime directory, else the temporary directory.
    explicit QtInstanceLock(const QString& ownedFile, const QString& lockDirectory = {});
    ~QtInstanceLock() override;

    bool TryLock() override;
    QString LockFilePath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace qubrixel
