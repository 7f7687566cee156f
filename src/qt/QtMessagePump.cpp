// SPDX-License-Identifier: MIT
#include "qt/QtMessagePump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace qubrixel {
namespace {

class QtTimer : public Timer {
public:
    QtTimer(int intervalMs, std::function<void()> onTick) : onTick_(std::move(onTick)) {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { onTick_(); });
    }
    void SetEnabled(bool enabled) override {
        if (enabled && !timer_.isActive()) {
            timer_.start();
        } else if (!enabled) {
            timer_.stop();
        }
    }
    bool Enabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

} // namespace

QtMessagePump::QtMessagePump(int maxWaitMs)
    : maxWaitMs_(maxWaitMs), thread_(QThread::currentThread()) {
    wake_.setSingleShot(true);
}

QtMessagePump::~QtMessagePump() = default;

void QtMessagePump::ProcessMessages() {
    // The wake timer is an event of its own: it ends a pass that found nothing to do.
    if (maxWaitMs_ >= 0) {
        wake_.start(maxWaitMs_);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wake_.stop();
}

void QtMessagePump::WakeUp() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread_)) {
        dispatcher->wakeUp();
    }
}

void QtMessagePump::Post(std::function<void()> call) {
    // Queued on the wake timer, which lives on the user-interface thread and goes with the
    // pump: the posted event itself wakes a waiting pass.
    QMetaObject::invokeMethod(
        &wake_, [call = std::move(call)] { call(); }, Qt::QueuedConnection);
}

std::unique_ptr<Timer> QtMessagePump::CreateTimer(int intervalMs, std::function<void()> onTick) {
    return std::make_unique<QtTimer>(intervalMs, std::move(onTick));
}

void QtMessagePump::RequestQuit() {
    quitRequested_ = true;
    if (auto* app = QCoreApplication::instance()) {
        // exit, not quit: Qt 6's quit first asks every window to close and gives up when one
        // refuses, and the main window refuses a close it did not ask for itself. A request
        // is an end, whatever the close rules say; handled inside a nested pass, it ends the
        // main loop once control is back there.
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
}

int QtMessagePump::Exec() {
    if (quitRequested_) {
        return 0;
    }
    return QCoreApplication::exec();
}

} // namespace qubrixel
