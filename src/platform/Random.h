// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <utility>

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
        if (script_) {
            return script_();
        }
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    // Uniform in 0..n-1 for n >= 1.
    int NextInt(int n) { return static_cast<int>(NextReal() * n); }

    // Tests replace the generator by a script of reals; the program never does.
    void ScriptForTesting(std::function<double()> next) {
        std::lock_guard lock(mutex_);
        script_ = std::move(next);
    }

private:
    std::mutex mutex_;
    std::function<double()> script_;
    std::mt19937_64 engine_;
};

} // namespace qubrixel
