// SPDX-License-Identifier: MIT
#include "computer/ChooseMove.h"

#include "computer/Tactics.h"
#include "platform/Random.h"

namespace qubrixel {

namespace {

constexpr TacticStep W{TacticKind::WillWin, 100, 0};
constexpr TacticStep B{TacticKind::WillBlock, 100, 0};
constexpr TacticStep S{TacticKind::BlockInSlice, 90, 0};
constexpr TacticStep C{TacticKind::Computer211, 25, 2};
constexpr TacticStep K{TacticKind::Block211, 25, 2};
constexpr TacticStep G5{TacticKind::GeneralMove, 100, 5};
constexpr TacticStep G3{TacticKind::GeneralMove, 100, 3};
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

int ChooseComputerMove(const Board& board, int player, int level, Random& random,
                       const TraceFn& trace, const std::atomic<bool>* cancel) {
    Board copy = board;
    Analysis analysis(copy, cancel);
    MoveChoice choice(analysis, player, random, trace);
    for (const TacticStep& step : LevelTactics(level)) {
        if (analysis.Cancelled()) {
            break;
        }
        int cell = 0;
        if (choice.Run(step, &cell)) {
            return cell;
        }
    }
    // Called off: any empty cell will do, the caller drops it.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (copy.IsEmpty(cell)) {
            return cell;
        }
    }
    return 1;
}

} // namespace qubrixel
