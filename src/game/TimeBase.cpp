// SPDX-License-Identifier: MIT
#include "game/TimeBase.h"

#include "platform/MessagePump.h"
#include "platform/TimeSource.h"

#include <cmath>

namespace qubrixel {

// Turns day-fraction stamps into seeds and elapsed seconds, and builds waits on them that pump
// window messages until enough time has passed.
std::uint64_t ClockSeed(double stamp) {
    return static_cast<std::uint64_t>(std::llround(stamp * 86400000.0));
}

std::int16_t SecondsBetween(double stamp, double now) {
    // A smaller now means midnight passed: from 0.9999 to 0.0001 counts as 0.0002 of a day, 17
    // seconds.
    if (now < stamp) {
        now += 1.0;
    }
    return static_cast<std::int16_t>(std::lround((now - stamp) * 86400.0));
}

double TimeBase::Now() const {
    return clock_.Now();
}

std::string TimeBase::LongTimeText() const {
    return clock_.LongTimeText();
}

std::int16_t TimeBase::SecondsSince(double stamp) const {
    return SecondsBetween(stamp, Now());
}

void TimeBase::Pause(int seconds) {
    const double start = Now();
    do {
        pump_.ProcessMessages();
    } while (SecondsSince(start) < seconds);
}

void TimeBase::PauseWhileGame(int seconds, const std::function<bool()>& gameInProgress) {
    const double start = Now();
    do {
        // Handlers run inside this call and may end the game, so the game is checked after each
        // pass.
        pump_.ProcessMessages();
    } while (gameInProgress() && SecondsSince(start) < seconds);
}

} // namespace qubrixel
