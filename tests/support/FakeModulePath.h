// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ModulePath.h"

#include <string>
#include <utility>

namespace qubrixel::testing {

// An executable path chosen by the test; it may be changed to play a copy run from elsewhere.
class FakeModulePath : public ModulePath {
public:
    explicit FakeModulePath(std::string path = "/home/player/games/qubrixel")
        : path_(std::move(path)) {}

    std::string FileName() const override { return path_; }
    void SetFileName(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

} // namespace qubrixel::testing
