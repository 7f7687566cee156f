// SPDX-License-Identifier: MIT
// One instance per settings file, whatever the path to it or the environment.
#include "qt/DirectoryInstanceLock.h"

#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qubrixel {
namespace {

// Checks that a lock taken for a settings file admits one holder per settings directory, both
// inside one process and between processes. SetUp makes two directories, and the tests take a lock
// through one path and then probe it through another object, path, environment or process. InChild
// carries a probe's answer back as an exit status, so the lock under test has to stay alive in the
// parent until the child has ended. No test writes the settings file itself, so the lock must work
// from the directory alone.
class DirectoryInstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        games_ = Path("games");
        ASSERT_TRUE(QDir().mkpath(games_));
        ASSERT_TRUE(QDir().mkpath(Path("elsewhere")));
        ini_ = games_ + QStringLiteral("/qubrixel.INI");
    }
    QString Path(const char* relative) const { return dir_.filePath(QLatin1String(relative)); }

    // Runs body in a child process and gives its exit status.
    template <typename Body> static int InChild(Body body) {
        const pid_t child = ::fork();
        // The child leaves through _exit, which skips destructors and exit handlers. Otherwise it
        // would remove the temporary directory the parent still uses and report test results a
        // second time.
        if (child == 0) {
            ::_exit(body());
        }
        int status = 0;
        // A failed fork, a failed wait and a death by signal all give -1, which no real exit
        // status (0 to 255) can equal.
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }

    QTemporaryDir dir_;
    QString games_;
    QString ini_;
};

TEST_F(DirectoryInstanceLockTest, ASecondInstanceOnTheSameSettingsIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<DirectoryInstanceLock>(ini_);
    ASSERT_TRUE(first->TryLock());
    // The holder asking again gets true instead of colliding with its own lock.
    EXPECT_TRUE(first->TryLock()) << "held already";
    // Made while the first lock is held and asked again after its release, so one refusal must not
    // spoil the object for later tries.
    DirectoryInstanceLock second(ini_);
    EXPECT_FALSE(second.TryLock());
    DirectoryInstanceLock elsewhere(Path("elsewhere/qubrixel.INI"));
    EXPECT_TRUE(elsewhere.TryLock()) << "a copy in another directory runs on its own";
    // Another process meets the same lock.
    EXPECT_EQ(InChild([&] { return DirectoryInstanceLock(ini_).TryLock() ? 1 : 0; }), 0);

    // Destroying the holder is what releases the lock; the unique_ptr allows that in the middle of
    // the test.
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST_F(DirectoryInstanceLockTest, EveryPathAndEnvironmentMeetTheSameLock) {
    const QString link = Path("link");
    ASSERT_TRUE(QFile::link(games_, link));
    std::unique_ptr<DirectoryInstanceLock> first;
    {
        // This variable is restored at the end of the block while the lock lives on, so the probes
        // below run in another environment than the one the lock was taken in.
        testing::ScopedEnv runtime("XDG_RUNTIME_DIR", Path("elsewhere").toUtf8().constData());
        first = std::make_unique<DirectoryInstanceLock>(ini_);
        ASSERT_TRUE(first->TryLock());
    }
    testing::ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    testing::ScopedEnv otherTemp("TMPDIR", Path("elsewhere").toUtf8().constData());
    // The same file spelled plainly, through a symbolic link, through ".." and with a doubled
    // slash.
    for (const QString& path :
         {ini_, link + QStringLiteral("/qubrixel.INI"), Path("elsewhere/../games/qubrixel.INI"),
          games_ + QStringLiteral("//qubrixel.INI")}) {
        SCOPED_TRACE(path.toStdString());
        DirectoryInstanceLock second(path);
        EXPECT_FALSE(second.TryLock());
    }
}

TEST_F(DirectoryInstanceLockTest, ThroughABindMountTheLockIsTheSame) {
    DirectoryInstanceLock first(ini_);
    ASSERT_TRUE(first.TryLock());
    const QByteArray source = QFile::encodeName(games_);
    const QByteArray target = QFile::encodeName(Path("elsewhere"));
    // A mount of our own, in a mount namespace of the child's own, so nothing outlives it.
    const int status = InChild([&] {
        // The order matters: first a private mount table, then private propagation so that the
        // bind mount does not spread back to the parent's table, then the mount itself. 77 stands
        // apart from the other answers, 0, 1 and 2.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
            return 77;
        }
        const QString viaMount = Path("elsewhere/qubrixel.INI");
        // Resolving links does not see through a bind mount, so the two canonical paths must
        // differ here. If they were equal, the probe would only repeat the test of path spellings.
        if (QFileInfo(Path("elsewhere")).canonicalFilePath() ==
            QFileInfo(games_).canonicalFilePath()) {
            return 2; // not a second path at all
        }
        return DirectoryInstanceLock(viaMount).TryLock() ? 1 : 0;
    });
    if (status == 77) {
        GTEST_SKIP() << "no bind mounts here (needs root or user namespaces)";
    }
    EXPECT_EQ(status, 0) << "1: a second instance ran through the bind mount";
}

TEST_F(DirectoryInstanceLockTest, TheLockEndsWithItsProcessAndIsNotHandedToProgramsItStarts) {
    // A holder that dies without a word leaves nothing to take over.
    EXPECT_EQ(InChild([&] { return DirectoryInstanceLock(ini_).TryLock() ? 0 : 1; }), 0);
    {
        // The block ends this lock before the next child tries to take it.
        DirectoryInstanceLock next(ini_);
        EXPECT_TRUE(next.TryLock());
    }
    // A holder that runs another program: that program does not inherit the lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // exec replaces the process without running this object's destructor, so the lock can only
        // be freed by its descriptor closing on exec.
        DirectoryInstanceLock held(ini_);
        if (!held.TryLock()) {
            ::_exit(1);
        }
        ::close(ready[0]);
        ::dup2(ready[1], 3);
        ::execlp("sh", "sh", "-c", "echo started >&3; exec sleep 10", static_cast<char*>(nullptr));
        ::_exit(1);
    }
    ::close(ready[1]);
    char started[8] = {};
    // Waits until the shell is running. If the child exits early, its write end closes, the read
    // gives 0 and the assertion fails instead of hanging.
    ASSERT_GT(::read(ready[0], started, sizeof started), 0);
    ::close(ready[0]);
    DirectoryInstanceLock after(ini_);
    // Asked before the kill, while the started program normally still sleeps; afterwards the lock
    // would be free in any case and prove nothing.
    EXPECT_TRUE(after.TryLock()) << "the started program kept the lock";
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST_F(DirectoryInstanceLockTest, ASettingsDirectoryNotMadeYetIsMadeAndLocked) {
    const QString ini = Path("config/qubrixel/qubrixel.INI");
    DirectoryInstanceLock first(ini);
    // The constructor alone has to make both missing levels, since nothing has called TryLock yet.
    EXPECT_EQ(first.LockedDirectory(), Path("config/qubrixel"));
    EXPECT_TRUE(QFileInfo(Path("config/qubrixel")).isDir());
    ASSERT_TRUE(first.TryLock());
    EXPECT_FALSE(DirectoryInstanceLock(ini).TryLock());
}

} // namespace
} // namespace qubrixel
