// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qubrixel {

class TimeSource;
class MessagePump;

// Time stamps are fractions of a day; waits keep handling window messages.
class TimeBase {
public:
    TimeBase(const TimeSource& clock, MessagePump& pump) : clock_(clock), pump_(pump) {}

    double Now() const;
    // Whole seconds from stamp to now, to the nearest second; never negative across midnight.
    std::int16_t SecondsSince(double stamp) const;
    // At least one pass of message processing, then until SecondsSince(start) >= seconds.
    void Pause(int seconds);
    // As Pause, but also ends after the first pass that leaves no game in progress.
    void PauseWhileGame(int seconds, const std::function<bool()>& gameInProgress);
    // The time of day in the system's long time format (the title clock).
    std::string LongTimeText() const;
    MessagePump& Pump() { return pump_; }

private:
    const TimeSource& clock_;
    MessagePump& pump_;
};

// The random generators' seed from a time stamp: the milliseconds since midnight.
std::uint64_t ClockSeed(double stamp);

// The rounding rule of SecondsSince on two stamps.
std::int16_t SecondsBetween(double stamp, double now);

} // namespace qubrixel
