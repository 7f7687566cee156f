// SPDX-License-Identifier: MIT
#include "qt/QtFileWriter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace qubrixel {

bool QtFileWriter::ReplaceFile(const std::string& path, const std::string& bytes) {
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    // A rename would replace a file the user may not write, or a directory's entry. The
    // owner's write bit decides, so a read-only file stays so even for root.
    if (info.exists() && (!info.isFile() || !info.permission(QFileDevice::WriteOwner))) {
        return false;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        return false; // the temporary file goes with the object
    }
    return file.commit();
}

} // namespace qubrixel
