// SPDX-License-Identifier: MIT
#pragma once

#include "computer/Analysis.h"
#include "computer/MoveTrace.h"
#include "computer/SkillLevel.h"

#include <span>
#include <string>

namespace qubrixel {

enum class TacticKind {
    WillWin,
    WillBlock,
    WinIn,
    BlockWinIn,
    BlockInSlice,
    Computer211,
    Block211,
    GeneralMove,
    RandomMove,
};

struct TacticStep {
    TacticKind kind;
    int percentage; // chance in percent that the tactic is tried at all
    int argument;   // search depth or threshold; 0 where the tactic takes none
};

class Random;

// The ordered tactics of a skill level; any level outside 1..MaxSkillLevel gets level 1's.
std::span<const TacticStep> LevelTactics(int level);

// One choice of a move: the tactics of a level run over a private board, drawing their
// gates and picks from random and telling their reasons to trace.
class MoveChoice {
public:
    MoveChoice(Analysis& analysis, int player, Random& random, const TraceFn& trace);

    // Whether the tactic decided; the cell is then in *cell.
    bool Run(const TacticStep& step, int* cell);
    int PickPossibleMove();
    int RandomMove();

private:
    bool Gate(int percentage);
    bool Decide(bool found, const std::string& text, int* cell);
    void Trace(const std::string& text) const;

    Analysis& analysis_;
    int me_;
    Random& random_;
    const TraceFn& trace_;
};

} // namespace qubrixel
