// SPDX-License-Identifier: MIT
#pragma once

#include "platform/DriveMap.h"

namespace qubrixel {

// Drive letters on Linux: "C" for the file system of the user's home directory, "D" for
// any other. A path that does not exist yet counts with its nearest existing parent.
class LinuxDriveMap : public DriveMap {
public:
    std::string DriveOf(const std::string& path) const override;
    std::string FloppyDirectory() const override;
};

} // namespace qubrixel
