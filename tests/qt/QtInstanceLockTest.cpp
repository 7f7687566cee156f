// SPDX-License-Identifier: MIT
#include "qt/QtInstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace qubrixel {
namespace {

// Runs instance locks against each other in a temporary tree holding two empty files of the same
// name in different folders, plus a separate folder for the lock files. A lock is built from a
// guarded path and the lock folder; LockFilePath shows which file that path maps to, and TryLock
// tries to take it. Two paths that map to one lock file exclude each other, and destroying the
// holder frees it.
class QtInstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        exe_ = MakeFile("games/qubrixel");
        other_ = MakeFile("elsewhere/qubrixel");
        locks_ = dir_.filePath(QStringLiteral("locks"));
        ASSERT_TRUE(QDir().mkpath(locks_));
    }
    QString MakeFile(const QString& relative) {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A non-fatal check, because ASSERT macros can't be used in a function that returns a
        // value. WriteOnly also empties a file that is already there.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir dir_;
    QString exe_, other_, locks_;
};

TEST_F(QtInstanceLockTest, SecondInstanceOfTheSameExecutableIsRefused) {
    // Held by pointer so that the lock can be destroyed mid-test while the second one lives on.
    auto first = std::make_unique<QtInstanceLock>(exe_, locks_);
    QtInstanceLock second(exe_, locks_);
    QtInstanceLock elsewhere(other_, locks_);
    ASSERT_TRUE(first->TryLock());
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(elsewhere.TryLock()) << "a copy of the program elsewhere runs on its own";

    first.reset(); // the first instance ends
    EXPECT_TRUE(second.TryLock());
}

TEST_F(QtInstanceLockTest, SameFileThroughALinkIsTheSameExecutable) {
    const QString link = dir_.filePath(QStringLiteral("link-to-qubrixel"));
    ASSERT_TRUE(QFile::link(exe_, link));
    QtInstanceLock first(exe_, locks_);
    QtInstanceLock viaLink(link, locks_);
    // Equal lock paths are what make the two exclude each other, so the link must be resolved
    // before the lock file is named.
    EXPECT_EQ(first.LockFilePath(), viaLink.LockFilePath());
    ASSERT_TRUE(first.TryLock());
    EXPECT_FALSE(viaLink.TryLock());
}

TEST_F(QtInstanceLockTest, ASettingsFileKeepsItsLockOnceItIsMade) {
    // The configuration folder reached through a link, before and after the first start
    // made the folder and the file.
    const QString real = dir_.filePath(QStringLiteral("real-config"));
    const QString link = dir_.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, link));
    const QString ini = link + QStringLiteral("/qubrixel/qubrixel.INI");
    // Only "real-config" and the link to it exist here. The link must be resolved even though the
    // rest of the path is missing, or the name would change once the file is made.
    const QString before = QtInstanceLock(ini, locks_).LockFilePath();
    MakeFile(QStringLiteral("real-config/qubrixel/qubrixel.INI"));
    EXPECT_EQ(QtInstanceLock(ini, locks_).LockFilePath(), before);
    EXPECT_EQ(
        QtInstanceLock(real + QStringLiteral("/qubrixel/qubrixel.INI"), locks_).LockFilePath(),
        before);
    // The file name is the same and only the folder differs, so the lock's name must depend on the
    // whole path.
    EXPECT_NE(QtInstanceLock(real + QStringLiteral("/other/qubrixel.INI"), locks_).LockFilePath(),
              before);
}

TEST_F(QtInstanceLockTest, OldLockOfALiveInstanceIsStillHeld) {
    QtInstanceLock first(exe_, locks_);
    ASSERT_TRUE(first.TryLock());
    // A first instance that has run for hours must not count as stale.
    QFile file(first.LockFilePath());
    // ReadWrite leaves the lock's contents in place, where WriteOnly alone would truncate them.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // QLockFile treats a lock as stale after 30 seconds by default, judged by its modification
    // time, so three hours is far beyond that.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600),
                                 QFileDevice::FileModificationTime));
    file.close();
    QtInstanceLock second(exe_, locks_);
    EXPECT_FALSE(second.TryLock());
}

TEST_F(QtInstanceLockTest, LockOfAnInstanceThatDiedIsTakenOver) {
    const QString path = QtInstanceLock(exe_, locks_).LockFilePath();
    // A child takes the lock and dies without releasing it, as after a crash.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile held(path);
        held.setStaleLockTime(0);
        // _exit runs no destructors, so the QLockFile never removes its file. The exit code tells
        // the parent whether the lock was taken.
        _exit(held.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Reaping matters beyond the exit code: an unreaped child still has a process ID, so its lock
    // could pass for that of a live process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child got no lock";
    ASSERT_TRUE(QFileInfo::exists(path)) << "the dead instance left its lock file";

    QtInstanceLock next(exe_, locks_);
    EXPECT_TRUE(next.TryLock());
}

} // namespace
} // namespace qubrixel
