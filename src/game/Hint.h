// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "computer/MoveDecision.h"
#include "game/GameListener.h"
#include "platform/Random.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace qubrixel::solver {
class PerfectBook;
}

namespace qubrixel {

struct GameContext;
class PerfectOpener;

struct HintChoice {
    int cell = 0;
    // The deciding tactic in a player's words: "blocks a line of three".
    std::string reason;
};

// The cell the level-15 computer would choose for player, drawn from random (never the
// program's own generator: a hint must not change what the computer, the sound lists or the
// saver draw). The search runs on board itself and leaves it as it found it. When cancel
// becomes true the result is meaningless.
HintChoice ChooseHint(Board& board, int player, Random& random,
                      const std::atomic<bool>* cancel = nullptr);

// The deciding step of a move in a player's words: "blocks a line of three".
std::string HintReason(const MoveDecision& decision);

// The hint for player: a forced win where book and search find one ("wins by force"), else
// the level-15 choice. Without a book, the level-15 choice alone.
HintChoice ChooseHintWithBook(const solver::PerfectBook* book, Board& board, int player,
                              Random& random, const std::atomic<bool>* cancel = nullptr);

// "Hint for PLAYER #1: 22, blocks a line of three".
std::string HintText(const std::string& name, const HintChoice& choice);

// Hints during a human's turn, chosen on a worker so the window stays live, delivered to the
// listeners as HintGiven as soon as the worker is done (it posts the delivery to the message
// pump); dropped when a move or a take-back is made or the game ends.
class Hints : public GameListener {
public:
    explicit Hints(GameContext& context);
    ~Hints() override;
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;

    // With a book, a forced win of the player to move goes before the level-15 choice.
    void UsePerfectOpener(const PerfectOpener& perfect) { perfect_ = &perfect; }

    bool Available() const;
    // Beeps where no hint can be given; a hint already on its way is not asked twice.
    void Request();
    // The cell of the hint shown, 0 when there is none.
    int Cell() const { return cell_; }
    bool Computing() const { return worker_.joinable(); }

    void GameBegun() override { Drop(); }
    void MoveMade(int, int) override { Drop(); }
    void GameEnded(const std::string&) override { Drop(); }
    void MovesTakenBack(int) override { Drop(); }

private:
    void Drop();
    void Deliver(unsigned request);

    GameContext& g_;
    const PerfectOpener* perfect_ = nullptr;
    Random random_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    HintChoice result_;
    int player_ = 0;
    int cell_ = 0;
    // Counts the hints asked for: a delivery posted for one that was dropped meanwhile is
    // not this one's.
    unsigned request_ = 0;
    // Held while the hints live: a delivery still queued when they go finds it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace qubrixel
