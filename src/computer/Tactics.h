// SPDX-License-Identifier: MIT
#pragma once

#include "computer/Analysis.h"
#include "computer/MoveDecision.h"
#include "computer/MoveTrace.h"
#include "computer/SkillLevel.h"

#include <span>
#include <string>

namespace qubrixel {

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

    // Whether the tactic decided; the cell and the deciding step are then in *decision.
    bool Run(const TacticStep& step, MoveDecision* decision);
    int PickPossibleMove();
    int RandomMove();

private:
    bool Gate(int percentage);
    // The tactic's trace from its data, then the pick.
    bool Decide(bool found, TacticKind tactic, int argument, MoveDecision* decision);
    void Trace(const std::string& text) const;

    Analysis& analysis_;
    int me_;
    Random& random_;
    const TraceFn& trace_;
};

} // namespace qubrixel
