// SPDX-License-Identifier: MIT
#include "forms/ProgramIcon.h"

#include <QFile>

// The resources live in a static library: register them before the first use, since the
// linker may drop an initialiser that nothing refers to.
static void InitProgramResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(qubrixel);
        return true;
    }();
    static_cast<void>(done);
}

namespace qubrixel {

QIcon ProgramIcon(int largestSize) {
    InitProgramResources();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (size > largestSize) {
            break;
        }
        icon.addFile(QStringLiteral(":/icons/qubrixel-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QPixmap ProgramIconPixmap(int size) {
    InitProgramResources();
    const QString exact = QStringLiteral(":/icons/qubrixel-%1.png").arg(size);
    if (QFile::exists(exact)) {
        return QPixmap(exact);
    }
    // Sizes without a drawing of their own: the next larger drawing, scaled down.
    for (const int drawn : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (drawn > size) {
            return QPixmap(QStringLiteral(":/icons/qubrixel-%1.png").arg(drawn))
                .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    return QPixmap(QStringLiteral(":/icons/qubrixel-256.png"))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace qubrixel
