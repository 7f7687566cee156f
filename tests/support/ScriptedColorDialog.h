// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ColorDialog.h"

#include <deque>
#include <optional>
#include <vector>

namespace qubrixel::testing {

// Answers the colour dialog from a script (cancel when it runs out) and records the colour
// each showing started from.
class ScriptedColorDialog : public ColorDialog {
public:
    std::optional<Color> Execute(Color initial) override {
        started.push_back(initial);
        if (answers.empty()) {
            return std::nullopt;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<Color>> answers;
    std::vector<Color> started;
};

} // namespace qubrixel::testing
