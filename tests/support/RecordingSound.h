// SPDX-License-Identifier: MIT
#pragma once

#include "sound/SoundEvents.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qubrixel::testing {

// Records every sound call in order: "play <slot>", "entry <text>", "beep", "stop", "next".
class RecordingSound : public SoundEvents {
public:
    // The call is written down before onPlay runs, so the callback finds it last in calls, and
    // sounds it triggers itself follow it.
    void PlaySoundEvent(SoundSlot slot) override {
        calls.push_back(Play(slot));
        if (onPlay) {
            onPlay(slot);
        }
    }
    void PlaySoundEntry(const std::string& entry) override { calls.push_back("entry " + entry); }
    void BeepIfEnabled() override { calls.push_back("beep"); }
    void StopSound() override { calls.push_back("stop"); }
    bool RepeatPending() const override { return repeatPending; }
    void PlayNextFromList() override { calls.push_back("next"); }

    static std::string Play(SoundSlot slot) {
        // The slot appears as its enum number, so a slot of value 3 gives "play 3".
        return "play " + std::to_string(static_cast<int>(slot));
    }
    // Compares whole strings: "play 1" does not count "play 10".
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> calls;
    // Set by the test; StopSound and PlayNextFromList leave it unchanged.
    bool repeatPending = false;
    std::function<void(SoundSlot)> onPlay;
};

} // namespace qubrixel::testing
