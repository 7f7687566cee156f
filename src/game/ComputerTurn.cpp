// SPDX-License-Identifier: MIT
#include "game/ComputerTurn.h"

#include "computer/ChooseMove.h"
#include "game/GameContext.h"
#include "game/OtherWindows.h"
#include "game/TimeBase.h"
#include "platform/MessagePump.h"
#include "platform/Random.h"

#include <string>
#include <thread>
#include <vector>

namespace qubrixel {

std::string TraceLine(int level, int moveNumber, const std::string& text) {
    std::string line =
        "SK" + std::to_string(level) + "/ " + std::to_string(moveNumber) + ": " + text;
    if (line.size() > 255) {
        line.resize(255);
    }
    return line;
}

MoveChooser RealMoveChooser(Random& random) {
    return {[&random](Board& board, int player, int level,
                      const std::function<void(const std::string&)>& trace,
                      const std::atomic<bool>& cancel) {
                return ChooseComputerMoveOn(board, player, level, random, trace, &cancel);
            },
            true};
}

std::optional<int> ComputerTurn::Choose(const std::function<bool()>& stillPlaying) {
    const int player = g_.state.CurrentPlayer;
    const int level = g_.Mode().SkillLevel[static_cast<std::size_t>(player)];
    const int moveNumber = g_.state.MoveCount + 1;
    // The one copy of the board: taken here, before the worker starts, since the handlers
    // that run meanwhile may start a new game on the live board; the choice searches on it.
    Board copy = g_.board;

    std::vector<std::string> trace;
    const auto collect = [&trace](const std::string& text) { trace.push_back(text); };
    std::atomic<bool> cancel{false};
    int cell = 0;

    if (!chooser_.threaded) {
        cell = chooser_.choose(copy, player, level, collect, cancel);
    } else {
        std::atomic<bool> done{false};
        MessagePump& pump = g_.services.time.Pump();
        std::thread worker([&] {
            cell = chooser_.choose(copy, player, level, collect, cancel);
            done = true;
            pump.WakeUp();
        });
        // Joined when this block ends, also when a handler throws: nothing outlives the game
        // it belongs to.
        struct Joiner {
            std::thread& thread;
            std::atomic<bool>& stop;
            ~Joiner() {
                stop = true;
                thread.join();
            }
        } joiner{worker, cancel};
        while (!done) {
            if (!stillPlaying()) {
                // The game is over: stop the search and wait for it here, without handling
                // further messages, so no new game can start while it winds down.
                cancel = true;
                break;
            }
            pump.ProcessMessages();
        }
    }

    if (!stillPlaying()) {
        return std::nullopt;
    }
    for (const auto& text : trace) {
        g_.services.windows.DebugTrace(TraceLine(level, moveNumber, text));
    }
    return cell;
}

} // namespace qubrixel
