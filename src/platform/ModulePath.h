// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// Where the running executable lives, as the system reports it.
class ModulePath {
public:
    virtual ~ModulePath() = default;
    virtual std::string FileName() const = 0;
};

} // namespace qubrixel
