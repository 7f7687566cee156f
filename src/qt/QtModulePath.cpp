// SPDX-License-Identifier: MIT
#include "qt/QtModulePath.h"

#include <QCoreApplication>

namespace qubrixel {

// Returns the path Qt reports for the executable, as UTF-8.
std::string QtModulePath::FileName() const {
    return QCoreApplication::applicationFilePath().toStdString();
}

} // namespace qubrixel
