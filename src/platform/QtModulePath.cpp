// SPDX-License-Identifier: MIT
#include "platform/QtModulePath.h"

#include <QCoreApplication>

namespace qubrixel {

// Asks Qt for the executable's path, which needs an existing application object.
std::string QtModulePath::FileName() const {
    return QCoreApplication::applicationFilePath().toStdString();
}

} // namespace qubrixel
