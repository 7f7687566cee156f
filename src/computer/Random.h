// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace qubrixel {

// The program's one pseudo-random generator. Guarded, since the computer's choice may
// draw from it off the user-interface thread.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void Seed(std::uint64_t seed) {
        std::lock_guard lock(mutex_);
        engine_.seed(seed);
    }
    // Uniform in [0, 1).
    double NextReal() {
        std::lock_guard lock(mutex_);
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    // Uniform in 0..n-1 for n >= 1.
    int NextInt(int n) { return static_cast<int>(NextReal() * n); }

private:
    std::mutex mutex_;
    std::mt19937_64 engine_;
};

} // namespace qubrixel
