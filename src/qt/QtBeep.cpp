// SPDX-License-Identifier: MIT
#include "qt/QtBeep.h"

#include <QApplication>

namespace qubrixel {

void QtBeep::Play() {
    QApplication::beep();
}

} // namespace qubrixel
