// SPDX-License-Identifier: MIT
#include "platform/QtTimeSource.h"

#include <QLocale>
#include <QTime>

namespace qubrixel {

// Reads the local time through Qt, as a day fraction or as text; noon, 43,200,000 ms, gives 0.5.
double QtTimeSource::Now() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 86'400'000.0;
}

std::string QtTimeSource::LongTimeText() const {
    return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
}

} // namespace qubrixel
