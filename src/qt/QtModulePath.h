// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ModulePath.h"

namespace qubrixel {

// The running executable as Qt reports it; needs the application object.
class QtModulePath : public ModulePath {
public:
    std::string FileName() const override;
};

} // namespace qubrixel
