// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

namespace qubrixel {

// A repeating timer owned by whoever created it; ticks are delivered by the pump.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// The one message loop of the user-interface thread. Waits and long searches call
// ProcessMessages so that clicks and timer ticks are handled nested inside them.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    // One pass: waits for the next event or a short timeout (never spins), then handles
    // everything pending, timer ticks included.
    virtual void ProcessMessages() = 0;
    // Thread-safe: makes a pass that is waiting return soon (a worker has finished).
    virtual void WakeUp() = 0;
    // Thread-safe: call runs once on the user-interface thread, in a coming pass or in the main
    // loop, as soon as it gets there; a pass that is waiting returns for it. Calls posted from
    // one thread run in their order. Dropped if the pump goes first.
    virtual void Post(std::function<void()> call) = 0;
    // A disabled timer calling onTick every intervalMs once enabled.
    virtual std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> onTick) = 0;
    // Asks the main loop to end once control returns to it; never ends the caller.
    virtual void RequestQuit() = 0;
};

} // namespace qubrixel
