// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// The previous-instance test: held for the life of the process.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // False when another instance of the same executable already holds the lock.
    virtual bool TryLock() = 0;
};

} // namespace qubrixel
