// SPDX-License-Identifier: MIT
#include "qt/QtInstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace qubrixel {
namespace {

QString DefaultLockDirectory() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QFileInfo(dir).isWritable()) {
        dir = QDir::tempPath();
    }
    return dir;
}

// The canonical path of a file that may not exist yet: its nearest existing ancestor's
// canonical path followed by the rest.
QString CanonicalPath(const QString& path) {
    QString rest;
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing) {
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        }
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + rest;
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return rest.isEmpty() ? canonical : QDir(canonical).filePath(rest);
}

} // namespace

QtInstanceLock::QtInstanceLock(const QString& ownedFile, const QString& lockDirectory) {
    const QString canonical = CanonicalPath(ownedFile);
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    const QString dir = lockDirectory.isEmpty() ? DefaultLockDirectory() : lockDirectory;
    QString user;
#ifdef Q_OS_UNIX
    // The temporary directory is shared by all users.
    user = QString::number(::getuid()) + QLatin1Char('-');
#endif
    path_ = QDir(dir).filePath(
        QStringLiteral("qubrixel-%1%2.lock").arg(user, QString::fromLatin1(hash)));
}

QtInstanceLock::~QtInstanceLock() = default;

bool QtInstanceLock::TryLock() {
    if (lock_ && lock_->isLocked()) {
        return true;
    }
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a dead holder makes a lock stale; an age limit would let a second instance in
    // beside a long-running first one.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

} // namespace qubrixel
