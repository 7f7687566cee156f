// SPDX-License-Identifier: MIT
#include "qt/QtTimeSource.h"

#include <QLocale>
#include <QTime>

namespace qubrixel {

// Gives the time as a fraction of the day, noon being 0.5, and as text in the system locale's long
// format, which passes through WithoutTimeZone first.
double QtTimeSource::Now() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 86'400'000.0;
}

std::string QtTimeSource::LongTimeText() const {
    const QLocale locale = QLocale::system();
    const QString format = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    return locale.toString(QTime::currentTime(), format).toStdString();
}

QString WithoutTimeZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // A t between quotes is literal text and stays.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        }
        if (!quoted && c == QLatin1Char('t')) {
            continue;
        }
        result += c;
    }
    // Also drops the space a removed field leaves: "HH:mm t" becomes "HH:mm".
    return result.simplified();
}

} // namespace qubrixel
