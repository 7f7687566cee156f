// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileWriter.h"

namespace qubrixel {

// Whole files through QSaveFile: a temporary file in the target's directory, renamed over
// the target once everything is written.
class QtFileWriter : public FileWriter {
public:
    bool ReplaceFile(const std::string& path, const std::string& bytes) override;
};

} // namespace qubrixel
