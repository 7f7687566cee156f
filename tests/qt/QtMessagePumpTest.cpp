// SPDX-License-Identifier: MIT
#include "qt/QtMessagePump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace qubrixel {
namespace {

// The tests run QtMessagePump one pass at a time and through Exec, checking queued calls, timers,
// wake-ups and posts from another thread, and quitting. They share one application event queue, so
// DrainPending empties it where leftover events could end a pass early or reach a later test.
// Elapsed-time limits and a safety timer turn a lost wake or an ignored quit into a failure.
void DrainPending() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }
}

TEST(QtMessagePumpTest, PassHandlesWhatIsPendingAndReturnsWhenIdle) {
    QtMessagePump pump;
    DrainPending();
    bool ran = false;
    // A queued call runs only when events are processed, so the flag can be set only by the pass
    // that follows.
    QMetaObject::invokeMethod(
        qApp, [&] { ran = true; }, Qt::QueuedConnection);
    pump.ProcessMessages();
    EXPECT_TRUE(ran);

    // Nothing pending: the wake timer ends the pass (a lost wake would hang here).
    QElapsedTimer clock;
    clock.start();
    pump.ProcessMessages();
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(QtMessagePumpTest, TimerTicksOnlyWhileEnabled) {
    QtMessagePump pump;
    int ticks = 0;
    auto timer = pump.CreateTimer(5, [&] { ++ticks; });
    EXPECT_FALSE(timer->Enabled());
    for (int i = 0; i < 5; ++i) {
        pump.ProcessMessages();
    }
    EXPECT_EQ(ticks, 0) << "a new timer starts disabled";

    timer->SetEnabled(true);
    EXPECT_TRUE(timer->Enabled());
    // A pass may end without a tick, so the loop allows many of them and stops at the third tick.
    for (int pass = 0; pass < 2000 && ticks < 3; ++pass) {
        pump.ProcessMessages();
    }
    EXPECT_GE(ticks, 3);

    timer->SetEnabled(false);
    EXPECT_FALSE(timer->Enabled());
    const int stopped = ticks;
    for (int i = 0; i < 5; ++i) {
        pump.ProcessMessages();
    }
    EXPECT_EQ(ticks, stopped);
}

TEST(QtMessagePumpTest, WakeUpFromAnotherThreadEndsAWaitingPass) {
    // A pass that would otherwise wait 20 s for its wake timer.
    QtMessagePump pump(20000);
    DrainPending();
    // The pause gives this thread time to enter its wait before the wake arrives.
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pump.WakeUp();
    });
    QElapsedTimer clock;
    clock.start();
    pump.ProcessMessages();
    const qint64 waited = clock.elapsed();
    worker.join();
    // Half of the 20 s wake timer: a shorter wait means that WakeUp ended the pass.
    EXPECT_LT(waited, 10000);
}

TEST(QtMessagePumpTest, ACallPostedFromAnotherThreadRunsOnThisOneAndEndsAWaitingPass) {
    QtMessagePump pump(20000);
    DrainPending();
    const std::thread::id here = std::this_thread::get_id();
    std::vector<int> ran;
    bool onThisThread = true;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (int i = 1; i <= 3; ++i) {
            // The number is captured by value, because the loop has moved on by the time the call
            // runs.
            pump.Post([&, i] {
                ran.push_back(i);
                onThisThread = onThisThread && std::this_thread::get_id() == here;
            });
        }
    });
    QElapsedTimer clock;
    clock.start();
    // The three calls may be spread over several passes, so passes repeat until all have run or 10
    // s are over.
    while (ran.size() < 3 && clock.elapsed() < 10000) {
        pump.ProcessMessages();
    }
    worker.join();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(onThisThread);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(QtMessagePumpTest, QuitBeforeTheLoopStartsStillEndsIt) {
    QtMessagePump pump;
    // A pass before the loop swallows the queued quit; the loop must still not run.
    pump.RequestQuit();
    pump.ProcessMessages();
    EXPECT_TRUE(pump.QuitRequested());
    QTimer safety;
    safety.setSingleShot(true);
    // If the loop does run on, it ends with 7 after 5 s, and the comparison with 0 fails instead
    // of the test hanging.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    safety.start(5000);
    EXPECT_EQ(pump.Exec(), 0);
    // Takes any quit still queued, which could otherwise end a later test's loop.
    DrainPending();
}

TEST(QtMessagePumpTest, QuitFromAHandlerEndsTheRunningLoop) {
    QtMessagePump pump;
    DrainPending();
    bool handlerReturned = false;
    // A zero timer fires only when events are processed, so the handler runs inside Exec and the
    // quit meets a running loop.
    QTimer::singleShot(0, qApp, [&] {
        pump.RequestQuit();
        // The request never ends the caller: a wait after it still runs.
        pump.ProcessMessages();
        handlerReturned = true;
    });
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    safety.start(5000);
    EXPECT_EQ(pump.Exec(), 0);
    // Shows that the handler ran to its end although the quit was requested in the middle of it.
    EXPECT_TRUE(handlerReturned);
    DrainPending();
}

} // namespace
} // namespace qubrixel
