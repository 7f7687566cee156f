// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TimeSource.h"

#include <QString>

namespace qubrixel {

// The system clock read through Qt, in the user's locale.
class QtTimeSource : public TimeSource {
public:
    double Now() const override;
    std::string LongTimeText() const override;
};

// A Qt time format without its time-zone fields: the title clock shows the time of day only,
// as the long time format of the old system did.
QString WithoutTimeZone(const QString& format);

} // namespace qubrixel
