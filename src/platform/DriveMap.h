// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// The old platform's drive letters: which kind of medium a path lies on.
class DriveMap {
public:
    virtual ~DriveMap() = default;
    // One capital letter: "A" or "B" for removable media, "C" for the disk of the user's
    // files, "D" onwards for the other disks.
    virtual std::string DriveOf(const std::string& path) const = 0;
    // The directory of the first removable medium followed by its separator; empty when no
    // medium is present.
    virtual std::string FloppyDirectory() const = 0;
};

} // namespace qubrixel
