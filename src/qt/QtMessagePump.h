// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MessagePump.h"

#include <QTimer>

#include <atomic>

class QThread;

namespace qubrixel {

// The Qt event loop as the program's one message pump. A pass waits for the next event,
// but never longer than the wake interval, so waits neither block nor spin.
class QtMessagePump : public MessagePump {
public:
    // maxWaitMs < 0: a pass waits for an event however long it takes.
    explicit QtMessagePump(int maxWaitMs = 50);
    ~QtMessagePump() override;

    void ProcessMessages() override;
    void WakeUp() override;
    void Post(std::function<void()> call) override;
    std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> onTick) override;
    void RequestQuit() override;

    // Runs the main loop; returns at once when a quit was requested before it started
    // (QCoreApplication::exec forgets such a request).
    int Exec();
    bool QuitRequested() const { return quitRequested_; }

private:
    int maxWaitMs_;
    QThread* thread_;
    QTimer wake_;
    std::atomic<bool> quitRequested_{false};
};

} // namespace qubrixel
