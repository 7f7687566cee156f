// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qubrixel::testing {

// Answers the open and save dialogs from scripts (cancel when one runs out) and records what
// each showing asked for, as "open", "open several" or "save" with its request.
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Shown {
        std::string kind;
        FileDialogRequest request;
    };

    std::optional<std::string> OpenFile(const FileDialogRequest& request) override {
        shown.push_back({"open", request});
        return Next(openAnswers);
    }
    std::optional<std::vector<std::string>> OpenFiles(const FileDialogRequest& request) override {
        shown.push_back({"open several", request});
        return Next(openSeveralAnswers);
    }
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override {
        shown.push_back({"save", request});
        return Next(saveAnswers);
    }

    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::vector<std::string>>> openSeveralAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<Shown> shown;

private:
    template <class T> static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
        if (answers.empty()) {
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace qubrixel::testing
