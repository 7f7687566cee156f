// SPDX-License-Identifier: MIT
#include "computer/Tactics.h"

#include "platform/Random.h"

#include <string>

namespace qubrixel {

namespace {

// Chooses a move by running tactic steps until one decides. LevelTactics supplies the ordered
// steps, and MoveChoice::Run takes them one at a time: it draws a gate, lets the analysis look for
// cells, and on success Decide traces the tactic and draws one of the cells found. The finders and
// PickPossibleMove share the analysis's move list, so a pick must follow its own finder directly.
// Each list ends in the random move, which needs no finding, so a level runs out of tactics only
// after a move is made.
constexpr std::size_t MaxTextLength = 255;

constexpr TacticStep W{TacticKind::WillWin, 100, 0};
constexpr TacticStep B{TacticKind::WillBlock, 100, 0};
// At 90 percent a draw of 0.93 skips this step and the next one in the list gets its turn. The
// argument stays 0 because Run supplies the slice tactic's own numbers.
constexpr TacticStep S{TacticKind::BlockInSlice, 90, 0};
constexpr TacticStep C{TacticKind::Computer211, 25, 2};
constexpr TacticStep K{TacticKind::Block211, 25, 2};
constexpr TacticStep G5{TacticKind::GeneralMove, 100, 5};
constexpr TacticStep G3{TacticKind::GeneralMove, 100, 3};
// The 0 percent is never read: Run makes the random move before it reaches the gate.
constexpr TacticStep R{TacticKind::RandomMove, 0, 0};
constexpr TacticStep Wn(int depth) {
    return {TacticKind::WinIn, 100, depth};
}
constexpr TacticStep Bn(int depth) {
    return {TacticKind::BlockWinIn, 100, depth};
}

constexpr TacticStep Level1[] = {R};
constexpr TacticStep Level2[] = {B, R};
constexpr TacticStep Level3[] = {W, B, R};
constexpr TacticStep Level4[] = {W, B, Bn(2), R};
constexpr TacticStep Level5[] = {W, B, Bn(2), Bn(3), R};
constexpr TacticStep Level6[] = {W, B, Bn(2), Bn(3), Bn(4), S, R};
constexpr TacticStep Level7[] = {W, B, Bn(2), Bn(3), Bn(4), Bn(5), S, R};
constexpr TacticStep Level8[] = {W, B, Wn(2), Bn(2), Bn(3), Bn(4), Bn(5), S, R};
constexpr TacticStep Level9[] = {W, B, Wn(2), Wn(3), Bn(2), Bn(3), Bn(4), Bn(5), S, R};
constexpr TacticStep Level10[] = {W, B, Wn(2), Wn(3), Wn(4), Bn(2), Bn(3), Bn(4), Bn(5), S, R};
constexpr TacticStep Level11[] = {W,     B,     Wn(2), Wn(3), Wn(4), Wn(5),
                                  Bn(2), Bn(3), Bn(4), Bn(5), S,     R};
// Levels 13 to 15 add only deeper own wins to this list; blocking stays at depth 5. Smaller depths
// come first, so a shallow win is taken before a deeper one is searched.
constexpr TacticStep Level12[] = {W,     B,     Wn(2), Wn(3), Wn(4), Wn(5), Bn(2), Bn(3),
                                  Bn(4), Bn(5), S,     C,     K,     G5,    G3,    R};
constexpr TacticStep Level13[] = {W,     B,     Wn(2), Wn(3), Wn(4), Wn(5), Wn(6), Bn(2), Bn(3),
                                  Bn(4), Bn(5), S,     C,     K,     G5,    G3,    R};
constexpr TacticStep Level14[] = {W,     B,     Wn(2), Wn(3), Wn(4), Wn(5), Wn(6), Wn(7), Bn(2),
                                  Bn(3), Bn(4), Bn(5), S,     C,     K,     G5,    G3,    R};
constexpr TacticStep Level15[] = {W,     B,     Wn(2), Wn(3), Wn(4), Wn(5), Wn(6),
                                  Wn(7), Wn(8), Bn(2), Bn(3), Bn(4), Bn(5), S,
                                  C,     K,     G5,    G3,    R};

} // namespace

// The spans point at constant arrays that last as long as the program, so callers may keep them.
std::span<const TacticStep> LevelTactics(int level) {
    switch (level) {
    case 2:
        return Level2;
    case 3:
        return Level3;
    case 4:
        return Level4;
    case 5:
        return Level5;
    case 6:
        return Level6;
    case 7:
        return Level7;
    case 8:
        return Level8;
    case 9:
        return Level9;
    case 10:
        return Level10;
    case 11:
        return Level11;
    case 12:
        return Level12;
    case 13:
        return Level13;
    case 14:
        return Level14;
    case 15:
        return Level15;
    default:
        return Level1;
    }
}

// Analysis, random and trace are held by reference and must outlive this object. The player is 1
// or 2.
MoveChoice::MoveChoice(Analysis& analysis, int player, Random& random, const TraceFn& trace)
    : analysis_(analysis), me_(player), random_(random), trace_(trace) {}

void MoveChoice::Trace(const std::string& text) const {
    if (trace_) {
        trace_(text);
    }
}

// Drawn whenever a tactic is reached, also at 100 percent, so every level draws the
// same numbers in the same order for the same position.
bool MoveChoice::Gate(int percentage) {
    const double r = random_.NextReal();
    // The draw stays below 1, so 100 always passes and 0 never does; a draw of 0.25 gives 25,
    // which a 25 percent gate refuses because the comparison is strict.
    return percentage > r * 100.0;
}

bool MoveChoice::Decide(bool found, TacticKind tactic, int argument, MoveDecision* decision) {
    if (!found) {
        return false;
    }
    *decision = {0, tactic, argument};
    // Traced with cell 0, before the pick draws its number and writes its own trace.
    Trace(TacticTrace(*decision));
    decision->cell = PickPossibleMove();
    return true;
}

int MoveChoice::PickPossibleMove() {
    const PossibleMoves& moves = analysis_.Moves();
    std::string text = "POSSIBLE MOVES:";
    for (const int cell : moves) {
        text += "  " + std::to_string(cell);
    }
    // Entries count from 1. With 4 moves and a draw of 0.6, NextInt gives 2 and the third entry is
    // taken. The list must hold at least one move.
    const int i = random_.NextInt(moves.Count()) + 1;
    const int cell = moves.Entry(i);
    text += "  (" + std::to_string(cell) + ")";
    // Only the trace is cut; the chosen cell is already settled.
    if (text.size() > MaxTextLength) {
        text.resize(MaxTextLength);
    }
    Trace(text);
    return cell;
}

int MoveChoice::RandomMove() {
    const Board& board = analysis_.CurrentBoard();
    int cell = 0;
    // Draws again on each occupied cell, so the board must have an empty one or the loop never
    // ends.
    do {
        cell = random_.NextInt(CellCount) + 1;
    } while (!board.IsEmpty(cell));
    Trace(TacticTrace({cell, TacticKind::RandomMove, 0}));
    return cell;
}

bool MoveChoice::Run(const TacticStep& step, MoveDecision* decision) {
    if (step.kind == TacticKind::RandomMove) {
        *decision = {RandomMove(), TacticKind::RandomMove, 0};
        return true;
    }
    if (!Gate(step.percentage)) {
        return false;
    }
    // Turns 1 into 2 and 2 into 1.
    const int opp = 3 - me_;
    const int arg = step.argument;
    switch (step.kind) {
    case TacticKind::WillWin:
        return Decide(analysis_.FindCompletingCells(me_), step.kind, 0, decision);
    case TacticKind::WillBlock:
        return Decide(analysis_.FindCompletingCells(opp), step.kind, 0, decision);
    case TacticKind::WinIn:
        return Decide(analysis_.SearchForcedWin(arg, me_, true), step.kind, arg, decision);
    case TacticKind::BlockWinIn:
        return Decide(analysis_.SearchForcedWin(arg, opp, true), step.kind, arg, decision);
    case TacticKind::BlockInSlice:
        // Both slice searches share the one gate already drawn; the second runs only when the
        // first finds nothing, and the traced 3 or 2 tells which decided.
        return Decide(analysis_.FindSliceBlockCells(me_, true), step.kind, 3, decision) ||
               Decide(analysis_.FindSliceBlockCells(me_, false), step.kind, 2, decision);
    case TacticKind::Computer211:
        return Decide(analysis_.FindTwoOneOneCells(me_, arg), step.kind, arg, decision);
    case TacticKind::Block211:
        return Decide(analysis_.FindTwoOneOneCells(opp, arg), step.kind, arg, decision);
    case TacticKind::GeneralMove:
        return Decide(analysis_.FindGeneralCells(arg), step.kind, arg, decision);
    case TacticKind::RandomMove:
        break;
    }
    return false;
}

} // namespace qubrixel
