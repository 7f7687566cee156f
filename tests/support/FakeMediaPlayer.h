// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MediaPlayer.h"
#include "support/VirtualTime.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qubrixel::testing {

// A media player in virtual time: a file plays for its length (1 s unless set), then stops.
// Records "open <path>", "play" and "close"; an open of a path in failures fails with its text.
class FakeMediaPlayer : public MediaPlayer {
public:
    explicit FakeMediaPlayer(const VirtualClock& clock) : clock_(clock) {}

    bool Open(const std::string& path, std::string& error) override {
        calls.push_back("open " + path);
        if (const auto failure = failures.find(path); failure != failures.end()) {
            error = failure->second;
            return false;
        }
        open_ = path;
        return true;
    }
    void Play() override {
        calls.push_back("play");
        const auto length = lengths.find(open_);
        endsAt_ = clock_.Elapsed() + (length != lengths.end() ? length->second : 1.0);
        playing_ = true;
    }
    bool Stopped() override { return !playing_ || clock_.Elapsed() >= endsAt_; }
    void Close() override {
        calls.push_back("close");
        open_.clear();
        playing_ = false;
    }
    void SetEndHandler(std::function<void()> handler) override { endHandler = std::move(handler); }

    // The path of every open that succeeded, in order, with the virtual time it began.
    std::vector<std::string> Opened() const {
        std::vector<std::string> paths;
        for (const auto& call : calls) {
            if (call.rfind("open ", 0) == 0 && !failures.contains(call.substr(5))) {
                paths.push_back(call.substr(5));
            }
        }
        return paths;
    }
    bool Playing() const { return playing_ && clock_.Elapsed() < endsAt_; }

    std::vector<std::string> calls;
    std::map<std::string, std::string> failures;
    std::map<std::string, double> lengths;
    std::function<void()> endHandler; // what a real player calls as a file ends

private:
    const VirtualClock& clock_;
    std::string open_;
    bool playing_ = false;
    double endsAt_ = 0.0;
};

} // namespace qubrixel::testing
