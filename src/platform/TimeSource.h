// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// The system clock as the game sees it: a time of day with no date.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Fraction of a day since midnight: 0.0 = midnight, 0.5 = noon.
    virtual double Now() const = 0;
    // The current time of day in the system's long time format (the title clock).
    virtual std::string LongTimeText() const = 0;
};

} // namespace qubrixel
