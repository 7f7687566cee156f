// SPDX-License-Identifier: MIT
#include "qt/HelpBrowser.h"

#include "qt/DocumentLines.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QTextCursor>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

// Reads a regular file of at most maxBytes. The kind is checked before the open, so a named
// pipe is never opened (an open for reading waits for a writer), and again on the open file,
// opened without waiting, in case the name was replaced between the two.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_size > maxBytes) {
        return std::nullopt;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<QByteArray> result;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino) {
        // One byte past the bound tells a file that grew since the check.
        QByteArray bytes(static_cast<qsizetype>(maxBytes) + 1, Qt::Uninitialized);
        qsizetype filled = 0;
        bool failed = false;
        while (filled < bytes.size()) {
            const ssize_t got =
                ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            filled += got;
        }
        if (!failed && filled <= maxBytes) {
            bytes.truncate(filled);
            result = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Without a name of its own the page is called by its title (DocumentAccessible), which
    // each new page changes: a reader that kept the old name is told.
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        if (accessibleName().isEmpty()) {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    });
}

void HelpBrowser::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && event->modifiers() == Qt::NoModifier) {
        QTextCursor cursor = textCursor();
        const DocumentLine line = LineAt(*document(), cursor.position());
        const int target = key == Qt::Key_Down ? line.next : line.previous;
        if (target >= 0) {
            cursor.setPosition(LineAt(*document(), target).start);
            setTextCursor(cursor);
            ensureCursorVisible();
        }
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpBrowser::SetHelpDirectory(const QString& directory) {
    directory_ = directory.isEmpty() ? QString() : QFileInfo(directory).canonicalFilePath();
}

QString HelpBrowser::CanonicalInHelp(const QUrl& url) const {
    const QUrl target = source().resolved(url);
    if (directory_.isEmpty() || !target.isLocalFile()) {
        return {};
    }
    // Canonical names see through symbolic links and "..", without opening anything.
    const QFileInfo file(target.toLocalFile());
    if (QFileInfo(file.absolutePath()).canonicalFilePath() != directory_) {
        return {};
    }
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) {
        // Not there: still a name of the help, which the read then fails to find.
        return QDir(directory_).filePath(file.fileName());
    }
    return QFileInfo(canonical).path() == directory_ ? canonical : QString();
}

bool HelpBrowser::InHelp(const QUrl& url) const {
    return !CanonicalInHelp(url).isEmpty();
}

std::optional<QByteArray> HelpBrowser::ReadHelpFile(const QUrl& url) const {
    const QString path = CanonicalInHelp(url);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return ReadRegularFile(path, MaxFileBytes);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const std::optional<QByteArray> bytes = ReadHelpFile(name);
    if (type == QTextDocument::ImageResource) {
        // Always an image: given none, or bytes that are none, the text layout loads the name
        // itself, from the working directory, where it may be a pipe.
        QImage image;
        if (bytes) {
            image.loadFromData(*bytes);
        }
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        return image;
    }
    // An empty answer rather than none: given none, the document would open the file itself.
    return bytes.value_or(QByteArray());
}

} // namespace qubrixel
