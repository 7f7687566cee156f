// SPDX-License-Identifier: MIT
#include "qt/QtFileLocations.h"

#include "platform/ModulePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

#include <unistd.h>

namespace qubrixel {

QtFileLocations::QtFileLocations(const ModulePath& module, std::string shareFromProgram)
    : module_(module), shareFromProgram_(std::move(shareFromProgram)) {}

bool QtFileLocations::IsDirectoryWritable(const std::string& directory) const {
    // The permission the process has, not the file's mode bits: a read-only mount or an
    // access list decides as well.
    const QFileInfo info(QString::fromStdString(directory));
    return info.isDir() &&
           ::access(info.absoluteFilePath().toLocal8Bit().constData(), W_OK | X_OK) == 0;
}

bool QtFileLocations::FileExists(const std::string& path) const {
    return QFileInfo::exists(QString::fromStdString(path));
}

std::string QtFileLocations::ConfigHome() const {
    // $XDG_CONFIG_HOME when set, else ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

std::string QtFileLocations::ShareDirectory() const {
    const QString program = QString::fromStdString(module_.FileName());
    if (program.isEmpty()) {
        return {};
    }
    const QDir dir = QFileInfo(program).absoluteDir();
    return QDir::cleanPath(dir.filePath(QString::fromStdString(shareFromProgram_))).toStdString();
}

bool QtFileLocations::MakeDirectories(const std::string& directory) {
    return QDir().mkpath(QString::fromStdString(directory));
}

} // namespace qubrixel
