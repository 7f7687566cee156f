// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <atomic>
#include <functional>
#include <string>

namespace qubrixel {

// How the computer's turn gets its cell. The choice gets the turn's private copy of the
// board, which it may search on (and leaves as it found it), and a cancel flag; trace
// receives the reasoning without its prefix.
struct MoveChooser {
    using ChooseFn = std::function<int(Board& board, int player, int level,
                                       const std::function<void(const std::string&)>& trace,
                                       const std::atomic<bool>& cancel)>;
    ChooseFn choose;
    // Threaded: the choice runs on a worker while the window keeps handling messages.
    // Otherwise it runs at once on the calling thread (deterministic tests).
    bool threaded = true;
};

} // namespace qubrixel
