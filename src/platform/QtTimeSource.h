// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TimeSource.h"

namespace qubrixel {

// The system clock read through Qt, in the user's locale.
class QtTimeSource : public TimeSource {
public:
    double Now() const override;
    std::string LongTimeText() const override;
};

} // namespace qubrixel
