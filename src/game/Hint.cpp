// SPDX-License-Identifier: MIT
#include "game/Hint.h"

#include "board/BoardText.h"
#include "computer/ChooseMove.h"
#include "game/GameContext.h"
#include "game/HumanTurn.h"
#include "game/PerfectOpener.h"
#include "game/TimeBase.h"
#include "platform/MessagePump.h"
#include "sound/SoundEvents.h"

namespace qubrixel {

namespace {

// Hints search at this level whatever skill levels the current mode is set to.
constexpr int HintLevel = 15;

} // namespace

// The argument is a move count only for the two forced-win tactics: 3 with WinIn gives "a forced
// win in 3 moves". The other tactics leave it unused.
std::string HintReason(const MoveDecision& decision) {
    const std::string moves = std::to_string(decision.argument) + " moves";
    switch (decision.tactic) {
    case TacticKind::WillWin:
        return "wins now";
    case TacticKind::WillBlock:
        return "blocks a line of three";
    case TacticKind::WinIn:
        return "a forced win in " + moves;
    case TacticKind::BlockWinIn:
        return "blocks a forced win in " + moves;
    case TacticKind::BlockInSlice:
        return "blocks three in a slice";
    case TacticKind::Computer211:
    case TacticKind::Block211:
    case TacticKind::GeneralMove:
        return "a strong cell";
    case TacticKind::RandomMove:
        break;
    }
    return "no better than a random cell";
}

HintChoice ChooseHint(Board& board, int player, Random& random, const std::atomic<bool>* cancel) {
    const MoveDecision decision =
        DecideComputerMoveOn(board, player, HintLevel, random, TraceFn{}, cancel);
    return {decision.cell, HintReason(decision)};
}

HintChoice ChooseHintWithBook(const solver::PerfectBook* book, Board& board, int player,
                              Random& random, const std::atomic<bool>* cancel) {
    if (book != nullptr) {
        // Finding no forced win is not a failure: control falls through to the level-15 choice
        // below, which gets the same cancel flag.
        if (const auto win = solver::FindForcedWin(book, board, player, HintProofBudget, cancel)) {
            return {win->cell, win->now ? "wins now" : "wins by force"};
        }
    }
    return ChooseHint(board, player, random, cancel);
}

std::string HintText(const std::string& name, const HintChoice& choice) {
    return "Hint for " + name + ": " + CellDigits(choice.cell) + ", " + choice.reason;
}

// MainGame::Create seeds the program's generator from ClockSeed alone, perhaps at the same clock
// reading; the XOR keeps the two seeds different even then.
Hints::Hints(GameContext& context)
    : g_(context), random_(ClockSeed(context.services.time.Now()) ^ 0x5bd1e995U) {}

// The worker uses this object's members, and destroying a joinable std::thread ends the program,
// so it must be joined first.
Hints::~Hints() {
    Drop();
}

bool Hints::Available() const {
    return HumansTurn(g_);
}

void Hints::Request() {
    if (!Available()) {
        g_.services.sound.BeepIfEnabled();
        return;
    }
    // Computing stays true after the search ends, until Deliver joins the worker, so no second
    // worker can overwrite a result not yet delivered.
    if (Computing() || cell_ != 0) {
        return;
    }
    // A full board has no cell to suggest, so the request ends without starting a search.
    bool anyEmpty = false;
    for (int cell = 1; cell <= CellCount; ++cell) {
        anyEmpty = anyEmpty || g_.board.IsEmpty(cell);
    }
    if (!anyEmpty) {
        return;
    }
    MessagePump& pump = g_.services.time.Pump();
    // Player and cancel flag are set before the thread starts; the worker reads player_ without a
    // lock, so it must not change while the worker runs.
    player_ = g_.state.CurrentPlayer;
    cancel_ = false;
    const unsigned request = ++request_;
    // The worker's one copy of the board, searched in place.
    const solver::PerfectBook* book = perfect_ != nullptr ? perfect_->Book() : nullptr;
    worker_ = std::thread([this, copy = g_.board, &pump, request,
                           alive = std::weak_ptr<int>(alive_), book]() mutable {
        result_ = ChooseHintWithBook(book, copy, player_, random_, &cancel_);
        // Delivery runs from the message pump, not on the worker. The weak pointer is tested
        // before this is touched, since the hints may be gone by then.
        pump.Post([this, request, alive] {
            if (!alive.expired()) {
                Deliver(request);
            }
        });
    });
}

void Hints::Deliver(unsigned request) {
    // Say request 1 is posted and then dropped, making the count 2, and a new request makes it 3:
    // the late delivery of 1 no longer matches and is ignored.
    if (request != request_ || !worker_.joinable()) {
        return;
    }
    // Joining first makes the worker's write to result_ complete and visible here.
    worker_.join();
    // Set before the listeners are told, so that one asking for HintCell in response gets the new
    // cell.
    cell_ = result_.cell;
    g_.listeners.HintGiven(HintText(g_.PlayerName(player_), result_));
}

void Hints::Drop() {
    if (worker_.joinable()) {
        // The flag comes before the join, which blocks the caller until the search notices it;
        // without it the whole search would be waited for.
        cancel_ = true;
        worker_.join();
    }
    // A delivery already posted is dropped with it.
    ++request_;
    cell_ = 0;
}

} // namespace qubrixel
