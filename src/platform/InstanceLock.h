// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// The previous-instance test: held for the life of the process.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // False when another instance with the same settings file already holds the lock.
    virtual bool TryLock() = 0;
};

} // namespace qubrixel
