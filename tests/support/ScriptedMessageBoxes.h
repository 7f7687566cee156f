// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MessageBoxes.h"

#include <deque>
#include <string>
#include <vector>

namespace qubrixel::testing {

// Records every box shown and answers confirmations from a script (OK when it runs out).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string caption;
        std::string text;
        std::string icon; // "error", "confirmation" or "none"
    };

    explicit ScriptedMessageBoxes(std::string plainCaption = "qubrixel")
        : plainCaption_(std::move(plainCaption)) {}

    void Error(const std::string& text) override { shown.push_back({"Error", text, "error"}); }
    bool Confirm(const std::string& text) override {
        shown.push_back({"Confirm", text, "confirmation"});
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Message(const std::string& text) override {
        shown.push_back({plainCaption_, text, "none"});
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;

private:
    std::string plainCaption_;
};

} // namespace qubrixel::testing
