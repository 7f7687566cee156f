// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "puzzle/PuzzleFile.h"

#include <string>
#include <vector>

namespace qubrixel {

enum class PuzzleState { Playing, Solved, Failed };

struct PuzzleReply {
    bool accepted = false; // the cell could be played
    int reply = 0;         // the defender's answer, 0 when there was none
};

// One puzzle being played: the player makes the attacker's moves; each threat is answered
// by its block, a double threat by the block of one of its cells, a quiet move by the
// defence that leaves the solver no proof of the win (or, failing such a defence, the one
// that holds out longest). The puzzle goes on while the solver still proves the win, is
// solved when the attacker completes a line, and fails at the first move after which the
// win is no longer proved, keeping the forced win that move missed.
class PuzzleSession {
public:
    explicit PuzzleSession(const Puzzle& puzzle);

    const Puzzle& Start() const { return start_; }
    const Board& Position() const { return board_; }
    int Attacker() const { return start_.toMove; }
    PuzzleState State() const { return state_; }
    // Both sides' moves since the start, the attacker's first.
    const std::vector<int>& Moves() const { return moves_; }

    bool CanPlay(int cell) const;
    // The attacker's move and the defender's answer; refused when the puzzle is over or the
    // cell is not empty.
    PuzzleReply Play(int cell);

    // The attacker's next move of the win the solver proves; 0 once the puzzle is over.
    int Hint() const;
    // The forced win from the position before the failing move (attacker's move, answer,
    // ..., the last attacker move), empty while the puzzle has not failed.
    const std::vector<int>& WinningSequence() const { return missed_; }
    // The line completed at the end, by the attacker (solved) or the defender (failed); 0
    // while none is.
    int CompletedLine() const { return completedLine_; }

private:
    void Fail();

    Puzzle start_;
    Board board_;
    PuzzleState state_ = PuzzleState::Playing;
    std::vector<int> moves_;
    std::vector<int> plan_; // the proved win from the current position, at least its first move
    std::vector<int> missed_;
    int completedLine_ = 0;
};

// "22 (answer 27), 43 (answer 6), 18": a sequence of attacker moves and answers as the
// squares' two-digit numbers.
std::string SequenceText(const std::vector<int>& sequence);

} // namespace qubrixel
