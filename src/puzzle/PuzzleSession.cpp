// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleSession.h"

#include "board/Outcome.h"
#include "solver/Masks.h"
#include "solver/ProofSearch.h"
#include "solver/ThreatSearch.h"

#include <array>
#include <bit>
#include <optional>

namespace qubrixel {

namespace {

using solver::Mask;

// What the solver may spend proving a win after one move; a quiet move's defences are each
// tried with the smaller amount, so the answer comes within a fraction of a second.
constexpr std::int64_t ThreatNodes = 200'000;
constexpr std::int64_t ProofNodes = 100'000;
constexpr std::int64_t DefenceThreatNodes = 20'000;
constexpr std::int64_t DefenceProofNodes = 20'000;

struct Sides {
    Mask attacker = 0;
    Mask defender = 0;
};

Sides SidesOf(const Board& board, int attacker) {
    const solver::BoardMasks m = solver::MasksOf(board);
    return attacker == 2 ? Sides{m.player2, m.player1} : Sides{m.player1, m.player2};
}

struct ProvedWin {
    std::vector<int> sequence; // the forcing threats, or the proof's first move alone
    bool byThreats = false;
};

// The proved win of the attacker to move: the forcing threats if the threat search finds
// them, else the proof search's first move; nothing when neither proves one.
std::optional<ProvedWin> ProveFrom(const Board& board, int attacker, std::int64_t threatNodes,
                                   std::int64_t proofNodes) {
    const solver::ThreatOutcome threats =
        solver::FindThreatWin(board, attacker, {threatNodes, 64, true});
    if (threats.win) {
        return ProvedWin{threats.win->sequence, true};
    }
    const solver::ProofResult proof = solver::ProveWin(board, attacker, {proofNodes, 5000});
    if (proof.verdict == solver::Verdict::Win) {
        return ProvedWin{{proof.move}, false};
    }
    return std::nullopt;
}

int EmptyCount(const Board& board) {
    int n = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        n += board.IsEmpty(cell) ? 1 : 0;
    }
    return n;
}

} // namespace

PuzzleSession::PuzzleSession(const Puzzle& puzzle) : start_(puzzle), board_(puzzle.board) {
    if (auto win = ProveFrom(board_, Attacker(), ThreatNodes, ProofNodes)) {
        plan_ = std::move(win->sequence);
    }
}

bool PuzzleSession::CanPlay(int cell) const {
    return state_ == PuzzleState::Playing && cell >= 1 && cell <= CellCount && board_.IsEmpty(cell);
}

int PuzzleSession::Hint() const {
    return state_ == PuzzleState::Playing && !plan_.empty() ? plan_.front() : 0;
}

void PuzzleSession::Fail() {
    state_ = PuzzleState::Failed;
    missed_ = plan_;
    plan_.clear();
}

PuzzleReply PuzzleSession::Play(int cell) {
    if (!CanPlay(cell)) {
        return {};
    }
    const int attacker = Attacker();
    const int defender = 3 - attacker;
    board_.Place(cell, attacker);
    moves_.push_back(cell);
    if (const int line = LineWonBy(board_, attacker); line != 0) {
        completedLine_ = line;
        state_ = PuzzleState::Solved;
        plan_.clear();
        return {true, 0};
    }
    const Sides sides = SidesOf(board_, attacker);
    const Mask defenderWins = solver::CompletingCells(sides.defender, sides.attacker);
    const Mask attackerWins = solver::CompletingCells(sides.attacker, sides.defender);
    if (EmptyCount(board_) == 0) {
        Fail();
        return {true, 0};
    }

    int reply = 0;
    std::optional<ProvedWin> win;
    if (defenderWins != 0) {
        // The attacker left a three of the defender's open: the defender completes it.
        reply = solver::LowestCell(defenderWins);
    } else if (std::popcount(attackerWins) >= 2) {
        reply = solver::LowestCell(attackerWins);
        win = ProvedWin{{solver::LowestCell(attackerWins & ~solver::CellBit(reply))}, true};
    } else if (attackerWins != 0) {
        reply = solver::LowestCell(attackerWins);
        board_.Place(reply, defender);
        win = ProveFrom(board_, attacker, ThreatNodes, ProofNodes);
        board_.TakeBack(reply);
    } else {
        // A quiet move: the defence the solver cannot prove a win against, if there is one;
        // the cells of the win the attacker had are tried first, as they are the likeliest.
        std::vector<int> order(plan_.begin(), plan_.end());
        for (int c = 1; c <= CellCount; ++c) {
            order.push_back(c);
        }
        std::size_t longest = 0;
        std::array<bool, CellCount + 1> tried{};
        for (const int r : order) {
            if (!board_.IsEmpty(r) || tried[static_cast<std::size_t>(r)]) {
                continue;
            }
            tried[static_cast<std::size_t>(r)] = true;
            board_.Place(r, defender);
            auto answer = ProveFrom(board_, attacker, DefenceThreatNodes, DefenceProofNodes);
            board_.TakeBack(r);
            if (!answer) {
                reply = r;
                win.reset();
                break;
            }
            // Against every defence a win stands: the one whose forcing takes longest (a win
            // proved without threats counts as the longest).
            const std::size_t length =
                answer->byThreats ? answer->sequence.size() : std::size_t{CellCount};
            if (reply == 0 || length > longest) {
                reply = r;
                longest = length;
                win = std::move(answer);
            }
        }
    }

    board_.Place(reply, defender);
    moves_.push_back(reply);
    if (const int line = LineWonBy(board_, defender); line != 0) {
        completedLine_ = line;
    }
    if (win && completedLine_ == 0 && EmptyCount(board_) > 0) {
        plan_ = std::move(win->sequence);
    } else {
        Fail();
    }
    return {true, reply};
}

std::string SequenceText(const std::vector<int>& sequence) {
    std::string text;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const int cell = sequence[i];
        const std::string digits{static_cast<char>('0' + cell / 10),
                                 static_cast<char>('0' + cell % 10)};
        if (i % 2 == 0) {
            text += (i == 0 ? "" : ", ") + digits;
        } else {
            text += " (answer " + digits + ")";
        }
    }
    return text;
}

} // namespace qubrixel
