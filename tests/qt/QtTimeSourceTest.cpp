// SPDX-License-Identifier: MIT
#include "qt/QtTimeSource.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

// Checks that the time zone field is cut from a time format and that the clock stays within one
// day.
TEST(QtTimeSource, LongTimeFormatLosesOnlyItsTimeZone) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},     {"h:mm:ss AP t", "h:mm:ss AP"}, {"t HH:mm:ss", "HH:mm:ss"},
        {"HH 'at' mm t", "HH 'at' mm"}, {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const auto& c : cases) {
        // The blank beside the zone goes too, but the "t" inside the quoted 'at' stays.
        EXPECT_EQ(WithoutTimeZone(QString::fromLatin1(c.format)).toStdString(), c.expected);
    }
}

TEST(QtTimeSource, NowIsAFractionOfADay) {
    const QtTimeSource clock;
    const double now = clock.Now();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 1.0);
    EXPECT_FALSE(clock.LongTimeText().empty());
}

} // namespace
} // namespace qubrixel
