// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MessagePump.h"
#include "platform/TimeSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qubrixel::testing {

// A clock that only moves when told to; wraps at midnight like the real one.
class VirtualClock : public TimeSource {
public:
    explicit VirtualClock(double startSeconds = 12 * 3600.0) : seconds_(startSeconds) {}

    double Now() const override { return seconds_ / 86400.0; }
    std::string LongTimeText() const override {
        const int s = static_cast<int>(std::floor(seconds_)) % 86400;
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
        return text;
    }
    double Seconds() const { return seconds_; }
    void SetSeconds(double seconds) { seconds_ = std::fmod(seconds, 86400.0); }
    void Advance(double seconds) { SetSeconds(seconds_ + seconds); }
    // Total virtual seconds passed, not wrapped.
    double Elapsed() const { return elapsed_; }
    void AddElapsed(double seconds) { elapsed_ += seconds; }

private:
    double seconds_;
    double elapsed_ = 0.0;
};

// The message pump of virtual time. Each pass advances the clock by one step, or less
// when a timer or a scheduled action falls due first, then runs what is due.
class VirtualPump : public MessagePump {
public:
    explicit VirtualPump(VirtualClock& clock, double stepSeconds = 0.05)
        : clock_(clock), step_(stepSeconds) {}

    void ProcessMessages() override {
        ++passes_;
        const double target = clock_.Elapsed() + step_;
        double next = target;
        for (const auto& t : timers_) {
            if (t->enabled && t->due < next) {
                next = t->due;
            }
        }
        if (!actions_.empty() && actions_.begin()->first < next) {
            next = actions_.begin()->first;
        }
        if (next > clock_.Elapsed()) {
            const double delta = next - clock_.Elapsed();
            clock_.Advance(delta);
            clock_.AddElapsed(delta);
        }
        RunDue();
    }
    void WakeUp() override {}
    void Post(std::function<void()> call) override {
        {
            std::lock_guard lock(postedMutex_);
            posted_.push_back(std::move(call));
        }
        WakeUp();
    }
    std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> onTick) override {
        auto timer = std::make_unique<VirtualTimer>(*this, intervalMs / 1000.0, std::move(onTick));
        timers_.push_back(timer.get());
        return timer;
    }
    void RequestQuit() override { quitRequested_ = true; }

    // Runs fn on the first pass at or after `afterSeconds` of virtual time from now.
    void At(double afterSeconds, std::function<void()> fn) {
        actions_.emplace(clock_.Elapsed() + afterSeconds, std::move(fn));
    }
    // Passes until pred holds or the virtual time limit runs out; true if pred held.
    bool RunUntil(const std::function<bool()>& pred, double limitSeconds) {
        const double end = clock_.Elapsed() + limitSeconds;
        while (!pred()) {
            if (clock_.Elapsed() >= end) {
                return false;
            }
            ProcessMessages();
        }
        return true;
    }
    void SetStep(double seconds) { step_ = seconds; }
    long Passes() const { return passes_; }
    bool QuitRequested() const { return quitRequested_; }

private:
    struct VirtualTimer : Timer {
        VirtualTimer(VirtualPump& p, double i, std::function<void()> f)
            : pump(p), interval(i), onTick(std::move(f)) {}
        ~VirtualTimer() override { std::erase(pump.timers_, this); }
        void SetEnabled(bool on) override {
            if (on && !enabled) {
                due = pump.clock_.Elapsed() + interval;
            }
            enabled = on;
        }
        bool Enabled() const override { return enabled; }
        VirtualPump& pump;
        double interval;
        std::function<void()> onTick;
        bool enabled = false;
        double due = 0.0;
    };

    void RunDue() {
        const double now = clock_.Elapsed() + 1e-9;
        // Snapshot: a handler may create, delete or disable timers, or schedule actions.
        std::vector<VirtualTimer*> due;
        for (auto* t : timers_) {
            if (t->enabled && t->due <= now) {
                due.push_back(t);
            }
        }
        for (auto* t : due) {
            if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || !t->enabled) {
                continue;
            }
            t->due += t->interval;
            t->onTick();
        }
        while (!actions_.empty() && actions_.begin()->first <= now) {
            auto fn = std::move(actions_.begin()->second);
            actions_.erase(actions_.begin());
            fn();
        }
        std::vector<std::function<void()>> posted;
        {
            std::lock_guard lock(postedMutex_);
            posted.swap(posted_);
        }
        for (auto& call : posted) {
            call();
        }
    }

    VirtualClock& clock_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    double step_;
    long passes_ = 0;
    bool quitRequested_ = false;
    std::vector<VirtualTimer*> timers_;
    std::multimap<double, std::function<void()>> actions_;
};

} // namespace qubrixel::testing
