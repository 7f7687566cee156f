// SPDX-License-Identifier: MIT
#include "game/Hint.h"

#include "computer/ChooseMove.h"
#include "game/GameContext.h"
#include "game/HumanTurn.h"
#include "game/PerfectOpener.h"
#include "game/TimeBase.h"
#include "platform/MessagePump.h"
#include "sound/SoundEvents.h"

#include <cmath>
#include <cstdio>

namespace qubrixel {

namespace {

constexpr int HintLevel = 15;

// The number after a tactic's text, as the trace writes it.
std::string After(const std::string& text, const std::string& head) {
    return text.substr(head.size());
}

} // namespace

std::string HintReason(const std::string& tacticText) {
    const auto starts = [&tacticText](const char* head) { return tacticText.starts_with(head); };
    if (starts("I will now win")) {
        return "wins now";
    }
    if (starts("I will block you")) {
        return "blocks a line of three";
    }
    if (starts("*** I win in ")) {
        return "a forced win in " + After(tacticText, "*** I win in ") + " moves";
    }
    if (starts("*** Block win in ")) {
        return "blocks a forced win in " + After(tacticText, "*** Block win in ") + " moves";
    }
    if (starts("Block 3 in Slice")) {
        return "blocks three in a slice";
    }
    if (starts("Computer 2_1_1") || starts("Block 2_1_1") || starts("General move")) {
        return "a strong cell";
    }
    return "no better than a random cell";
}

HintChoice ChooseHint(Board& board, int player, Random& random, const std::atomic<bool>* cancel) {
    // The deciding tactic speaks first; the candidates line follows.
    std::string tactic;
    const auto trace = [&tactic](const std::string& text) {
        if (tactic.empty()) {
            tactic = text;
        }
    };
    const int cell = ChooseComputerMoveOn(board, player, HintLevel, random, trace, cancel);
    return {cell, HintReason(tactic)};
}

HintChoice ChooseHintWithBook(const solver::PerfectBook* book, Board& board, int player,
                              Random& random, const std::atomic<bool>* cancel) {
    if (book != nullptr) {
        if (const auto win = FindForcedWin(book, board, player, HintProofBudget, cancel)) {
            return {win->cell, win->now ? "wins now" : "wins by force"};
        }
    }
    return ChooseHint(board, player, random, cancel);
}

std::string HintText(const std::string& name, const HintChoice& choice) {
    char cell[8];
    std::snprintf(cell, sizeof cell, "%02d", choice.cell);
    return "Hint for " + name + ": " + cell + ", " + choice.reason;
}

Hints::Hints(GameContext& context)
    : g_(context),
      random_(static_cast<std::uint64_t>(std::llround(context.services.time.Now() * 86400000.0)) ^
              0x5bd1e995U) {}

Hints::~Hints() {
    Drop();
}

bool Hints::Available() {
    return HumansTurn(g_);
}

void Hints::Request() {
    if (!Available()) {
        g_.services.sound.BeepIfEnabled();
        return;
    }
    if (Computing() || cell_ != 0) {
        return;
    }
    bool anyEmpty = false;
    for (int cell = 1; cell <= CellCount; ++cell) {
        anyEmpty = anyEmpty || g_.board.IsEmpty(cell);
    }
    if (!anyEmpty) {
        return;
    }
    MessagePump& pump = g_.services.time.Pump();
    if (!poll_) {
        poll_ = pump.CreateTimer(50, [this] { Deliver(); });
    }
    player_ = g_.state.CurrentPlayer;
    cancel_ = false;
    done_ = false;
    // The worker's one copy of the board, searched in place.
    const solver::PerfectBook* book = perfect_ != nullptr ? perfect_->Book() : nullptr;
    worker_ = std::thread([this, copy = g_.board, &pump, book]() mutable {
        result_ = ChooseHintWithBook(book, copy, player_, random_, &cancel_);
        done_ = true;
        pump.WakeUp();
    });
    poll_->SetEnabled(true);
}

void Hints::Deliver() {
    if (!done_ || !worker_.joinable()) {
        return;
    }
    worker_.join();
    poll_->SetEnabled(false);
    cell_ = result_.cell;
    g_.listeners.HintGiven(HintText(g_.PlayerName(player_), result_));
}

void Hints::Drop() {
    if (worker_.joinable()) {
        cancel_ = true;
        worker_.join();
    }
    if (poll_) {
        poll_->SetEnabled(false);
    }
    cell_ = 0;
}

} // namespace qubrixel
