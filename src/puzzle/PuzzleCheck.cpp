// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleCheck.h"

#include "solver/Masks.h"
#include "solver/ThreatSearch.h"

#include <bit>

namespace qubrixel {

using solver::CellBit;
using solver::CompletingCells;
using solver::Mask;

// Runs the threat search for toMove within nodeCap. A win reported with zero threats is not copied
// into the result, so it looks the same as no win.
ThreatLength ShortestThreatWin(const Board& board, int toMove, std::int64_t nodeCap) {
    ThreatLength length;
    const solver::ThreatOutcome out =
        solver::FindThreatWin(board, toMove, {nodeCap, PuzzleMaxThreats, true});
    // A capped search stopped early, so finding no win then proves nothing.
    length.settled = !out.capped;
    if (out.win && out.win->threats > 0) {
        length.threats = out.win->threats;
        length.sequence = out.win->sequence;
    }
    return length;
}

// Replays the sequence on bit masks, leaving board untouched, and returns the first fault or an
// empty string. Even indexes are the attacker's moves, odd ones the defender's replies; messages
// count from 1.
std::string ForcingSequenceFault(const Board& board, int attacker,
                                 const std::vector<int>& sequence) {
    // An odd length, such as 5 for three moves and two replies, also guarantees that sequence[i +
    // 1] exists before the last move.
    if (sequence.empty() || sequence.size() % 2 == 0) {
        return "a sequence ends with the attacker's move";
    }
    const solver::BoardMasks masks = solver::MasksOf(board);
    Mask a = attacker == 2 ? masks.player2 : masks.player1;
    Mask d = attacker == 2 ? masks.player1 : masks.player2;
    for (std::size_t i = 0; i < sequence.size(); i += 2) {
        const int move = sequence[i];
        const std::string at = "move " + std::to_string(i + 1) + " (" + std::to_string(move) + ")";
        if (move < 1 || move > CellCount || ((a | d) & CellBit(move)) != 0) {
            return at + " is not on an empty cell";
        }
        // Taken before the move is placed: a single defender threat is allowed if this very move
        // blocks it, two never are.
        const Mask defenderWins = CompletingCells(d, a);
        if (defenderWins != 0 && defenderWins != CellBit(move)) {
            return at + " leaves the defender a line to complete";
        }
        a |= CellBit(move);
        // Counts completing cells, not lines: two lines completed by the same cell are one threat,
        // since one reply blocks both.
        const int threes = std::popcount(CompletingCells(a, d));
        if (i + 1 == sequence.size()) {
            return threes >= 2 ? std::string() : at + " is no double threat";
        }
        if (threes != 1) {
            return at + " makes " + std::to_string(threes) + " threats, not one";
        }
        if (CellBit(sequence[i + 1]) != CompletingCells(a, d)) {
            return "reply " + std::to_string(i + 2) + " is not the forced block";
        }
        // A reply may itself threaten a line; the next pass checks that.
        d |= CellBit(sequence[i + 1]);
    }
    return {};
}

std::string PuzzleFault(const Puzzle& puzzle) {
    if (!LegalPuzzlePosition(puzzle.board, puzzle.toMove)) {
        return "no game reaches this position with this side to move";
    }
    const solver::BoardMasks masks = solver::MasksOf(puzzle.board);
    const Mask mine = puzzle.toMove == 2 ? masks.player2 : masks.player1;
    const Mask theirs = puzzle.toMove == 2 ? masks.player1 : masks.player2;
    // Must precede the search, whose zero-threat wins would be reported below as no forced win.
    if (CompletingCells(mine, theirs) != 0) {
        return "the side to move completes a line at once";
    }
    const ThreatLength length = ShortestThreatWin(puzzle.board, puzzle.toMove);
    // Tested before the count, which may be zero merely because the search was capped.
    if (!length.settled) {
        return "the threat search did not settle the position";
    }
    if (length.threats == 0) {
        return "the side to move has no forced win by threats";
    }
    if (length.threats != puzzle.level) {
        return "the shortest forced win takes " + std::to_string(length.threats) +
               " threats, not " + std::to_string(puzzle.level);
    }
    // Replays the search's own answer move by move as a second check.
    const std::string fault = ForcingSequenceFault(puzzle.board, puzzle.toMove, length.sequence);
    return fault.empty() ? fault : "the found sequence does not hold: " + fault;
}

} // namespace qubrixel
