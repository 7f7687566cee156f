// SPDX-License-Identifier: MIT
#include "reference/ReferencePlayer.h"

#include "platform/Random.h"

#include <string>

namespace qubrixel::reference {

// Line sums identify what a line holds: a mark adds 1 for player 1 and 10 for player 2, and a line
// has only four cells, so the ones never reach ten. A sum of 2 means two marks of player 1 and two
// empty cells, while 11 means one mark of each.
int Analysis::CountLinesWithSum(int cell, int value) const {
    const auto& t = CellLinesTable();
    int count = 0;
    for (int i = 0; i < t.CellLineCount[cell]; ++i) {
        if (board_.LineSum[t.CellLines[cell][i]] == value) {
            ++count;
        }
    }
    return count;
}

// Returns 0, which is no cell number, for a full line. FindCompletingCells asks only about lines
// with three marks of one player, where exactly one cell is empty.
int Analysis::FirstEmptyCell(int line) const {
    for (const auto cell : LineCells[line]) {
        if (board_.CellOwner[cell] == OwnerEmpty) {
            return cell;
        }
    }
    return 0;
}

// Meant for lines with exactly two empty cells, which the callers ensure by testing for a sum of 2
// * m. With fewer, the unused places stay 0; with more, second ends up as the last one.
std::pair<int, int> Analysis::EmptyCellsOfLine(int line) const {
    int first = 0;
    int second = 0;
    for (const auto cell : LineCells[line]) {
        if (board_.CellOwner[cell] == OwnerEmpty) {
            if (first == 0) {
                first = cell;
            } else {
                second = cell;
            }
        }
    }
    return {first, second};
}

int Analysis::SliceTotal(int slice) const {
    int total = 0;
    for (const auto line : SliceLines[slice]) {
        total += board_.LineSum[line];
    }
    return total;
}

// Works for either side: with p as the mover the list holds winning cells, with p as the opponent
// the cells that must be blocked. The line sum sought is 3 or 30.
bool Analysis::FindCompletingCells(int p) {
    const int m = OwnerCode(p);
    ClearPossibleMoves();
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] == 3 * m) {
            AddPossibleMove(FirstEmptyCell(line));
        }
    }
    return moves_.Count() > 0;
}

// A fork cell is empty and lies on at least two lines where p has two marks and the rest is empty.
// Playing it makes two threats at once, and one reply cannot stop both.
bool Analysis::FindForkCells(int p, bool record) {
    const int m = OwnerCode(p);
    // Nested searches pass record as false, so they neither clear nor extend the list the
    // outermost call is building.
    if (record) {
        ClearPossibleMoves();
    }
    int counter[CellCount + 1] = {};
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] == 2 * m) {
            for (const auto cell : LineCells[line]) {
                if (board_.CellOwner[cell] == OwnerEmpty) {
                    ++counter[cell];
                }
            }
        }
    }
    bool result = false;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board_.CellOwner[cell] == OwnerEmpty && counter[cell] >= 2) {
            result = true;
            if (record) {
                AddPossibleMove(cell);
            }
        }
    }
    return result;
}

// Looks for a chain of forcing moves that ends in a fork. Each level above 2 lets p take one empty
// cell of a two-mark line, which forces the opponent into the other; depth 4 thus plays two such
// pairs and then looks for a fork. Depth must be at least 2, as the recursion ends only on
// equality. The board is restored before returning.
bool Analysis::SearchForcedWin(int depth, int p, bool record) {
    ++searchCalls_;
    if (depth == 2) {
        return FindForkCells(p, record);
    }
    const int m = OwnerCode(p);
    const int o = OwnerCode(3 - p);
    if (record) {
        ClearPossibleMoves();
    }
    bool result = false;
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] != 2 * m) {
            continue;
        }
        const auto [a, b] = EmptyCellsOfLine(line);
        // Both cells are tried as p's move, since each one builds on different crossing lines.
        for (int order = 0; order < 2; ++order) {
            const int mine = order == 0 ? a : b;
            const int reply = order == 0 ? b : a;
            // If the forced reply also gave the opponent three on a line, p would have to answer
            // that threat and the chain would break.
            if (CountLinesWithSum(reply, 2 * o) != 0) {
                continue;
            }
            // The owner is set before the sums, because AddToLineSums reads the mark's code from
            // CellOwner.
            board_.CellOwner[mine] = static_cast<std::int16_t>(m);
            board_.AddToLineSums(mine);
            board_.CellOwner[reply] = static_cast<std::int16_t>(o);
            board_.AddToLineSums(reply);
            if (SearchForcedWin(depth - 1, p, false)) {
                // No early return: the remaining lines and orders are still searched, so the list
                // gathers every first move that works.
                result = true;
                if (record) {
                    AddPossibleMove(mine);
                }
            }
            // The sums are reduced while CellOwner still holds the mark; emptying the cell first
            // would lose the code to subtract.
            board_.SubtractFromLineSums(mine);
            board_.CellOwner[mine] = OwnerEmpty;
            board_.SubtractFromLineSums(reply);
            board_.CellOwner[reply] = OwnerEmpty;
        }
    }
    return result;
}

// Candidates are the two empty cells of p's two-mark lines, weighed by the lines through them that
// hold a single mark of either player. Crossing lines with sums 1, 10 and 0 count as 2, which
// meets a threshold of 2.
bool Analysis::FindTwoOneOneCells(int p, int threshold) {
    const int m = OwnerCode(p);
    ClearPossibleMoves();
    bool result = false;
    for (int line = 1; line <= LineCount; ++line) {
        if (board_.LineSum[line] != 2 * m) {
            continue;
        }
        const auto [a, b] = EmptyCellsOfLine(line);
        for (const int cell : {a, b}) {
            if (CountLinesWithSum(cell, 1) + CountLinesWithSum(cell, 10) >= threshold) {
                AddPossibleMove(cell);
                result = true;
            }
        }
    }
    return result;
}

namespace {

// The slice scan, one pass: a cell count of at least three (first) or exactly two.
bool SlicePass(Analysis& a, int me, bool first) {
    // The opponent's code and three times that code: for player 1 these are 10 and 30, for player
    // 2 they are 1 and 3.
    const int o = me == 1 ? 10 : 1;
    const int target = me == 1 ? 30 : 3;
    int total[SliceCount + 1] = {};
    for (int slice = 1; slice <= SliceCount; ++slice) {
        total[slice] = a.SliceTotal(slice);
    }
    a.ClearPossibleMoves();
    for (int slice = 1; slice <= SliceCount; ++slice) {
        if (total[slice] != target) {
            continue;
        }
        for (const auto line : SliceLines[slice]) {
            for (const auto cell : LineCells[line]) {
                if (a.board_.CellOwner[cell] != OwnerEmpty) {
                    continue;
                }
                // Counts the lines through the cell whose only mark is one of the opponent's.
                const int k = a.CountLinesWithSum(cell, o);
                if (first ? k >= 3 : k == 2) {
                    a.AddPossibleMove(cell);
                }
            }
        }
    }
    return a.Moves().Count() > 0;
}

// Lines with at most one mark count towards the threshold, whoever owns that mark.
bool GeneralCells(Analysis& a, int threshold) {
    a.ClearPossibleMoves();
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (a.board_.CellOwner[cell] == OwnerEmpty && a.CountLinesWithSum(cell, 0) +
                                                              a.CountLinesWithSum(cell, 1) +
                                                              a.CountLinesWithSum(cell, 10) >=
                                                          threshold) {
            a.AddPossibleMove(cell);
        }
    }
    return a.Moves().Count() > 0;
}

// Each step draws a gate number, runs a finder and lets Tail pick from its list; true means cell
// is set. Steps are chained with ||, so the first success ends the choice. The order of the random
// draws is part of the result: moving a gate, a finder or a pick changes later moves for the same
// seed.
class Choice {
public:
    Choice(Analysis& a, int me, Random& random, const TraceFn& trace)
        : a_(a), me_(me), opp_(3 - me), random_(random), trace_(trace) {}

    bool W() { return Gate(100) && Tail(a_.FindCompletingCells(me_), "I will now win"); }
    bool B() { return Gate(100) && Tail(a_.FindCompletingCells(opp_), "I will block you"); }
    bool Wn(int d) {
        return Gate(100) &&
               Tail(a_.SearchForcedWin(d, me_, true), "*** I win in " + std::to_string(d));
    }
    bool Bn(int d) {
        return Gate(100) &&
               Tail(a_.SearchForcedWin(d, opp_, true), "*** Block win in " + std::to_string(d));
    }
    bool S() {
        if (!Gate(90)) {
            return false;
        }
        if (SlicePass(a_, me_, true)) {
            return Tail(true, "Block 3 in Slice(1-1-1)");
        }
        return SlicePass(a_, me_, false) && Tail(true, "Block 3 in Slice(1-1)");
    }
    bool C() {
        return Gate(25) && Tail(a_.FindTwoOneOneCells(me_, 2), "Computer 2_1_1 Threshold = 2");
    }
    bool K() {
        return Gate(25) && Tail(a_.FindTwoOneOneCells(opp_, 2), "Block 2_1_1 Threshold = 2");
    }
    bool G(int t) {
        return Gate(100) &&
               Tail(GeneralCells(a_, t), "General move. Threshold = " + std::to_string(t));
    }
    // Needs at least one empty cell, as the loop redraws until it hits one.
    bool R() {
        int c = 0;
        do {
            c = random_.NextInt(64) + 1;
        } while (a_.board_.CellOwner[c] != OwnerEmpty);
        Trace("Random move : (" + std::to_string(c) + ")");
        cell = c;
        return true;
    }

    int cell = 0;

private:
    // A number is drawn even when p is 100, which keeps the sequence in step. With p = 25 the step
    // goes ahead when the draw is below 0.25.
    bool Gate(int p) { return p > random_.NextReal() * 100.0; }
    void Trace(const std::string& text) {
        if (trace_) {
            trace_(text);
        }
    }
    // An empty list returns before the pick, so a failed step uses up only its gate number.
    bool Tail(bool found, const std::string& text) {
        if (!found) {
            return false;
        }
        Trace(text);
        const PossibleMoves& moves = a_.Moves();
        std::string line = "POSSIBLE MOVES:";
        for (int i = 1; i <= moves.Count(); ++i) {
            line += "  " + std::to_string(moves.Entry(i));
        }
        const int i = random_.NextInt(moves.Count()) + 1;
        cell = moves.Entry(i);
        line += "  (" + std::to_string(cell) + ")";
        // Only the trace text is cut; the cell has already been picked from the full list.
        if (line.size() > 255) {
            line.resize(255);
        }
        Trace(line);
        return true;
    }

    Analysis& a_;
    int me_;
    int opp_;
    Random& random_;
    const TraceFn& trace_;
};

// Goes from shallow to deep, so the shortest win found is taken. Every depth tried costs a gate
// draw, also when it finds nothing.
bool Wins(Choice& c, int from, int to) {
    for (int d = from; d <= to; ++d) {
        if (c.Wn(d)) {
            return true;
        }
    }
    return false;
}

bool Blocks(Choice& c, int from, int to) {
    for (int d = from; d <= to; ++d) {
        if (c.Bn(d)) {
            return true;
        }
    }
    return false;
}

} // namespace

int ChooseComputerMove(const Board& board, int player, int level, Random& random,
                       const TraceFn& trace, std::int64_t* searchCalls) {
    // The search puts marks on the board and takes them off again, so it works on a copy.
    Board copy = board;
    Analysis a(copy);
    Choice c(a, player, random, trace);
    // The extra finders join in from level 12. R comes last because it does not fail, so cell is
    // set by then.
    const auto tail = [&c](int last) {
        return (last >= 12 && (c.C() || c.K() || c.G(5) || c.G(3))) || c.R();
    };
    switch (level) {
    case 2:
        c.B() || c.R();
        break;
    case 3:
        c.W() || c.B() || c.R();
        break;
    case 4:
        c.W() || c.B() || Blocks(c, 2, 2) || c.R();
        break;
    case 5:
        c.W() || c.B() || Blocks(c, 2, 3) || c.R();
        break;
    case 6:
        c.W() || c.B() || Blocks(c, 2, 4) || c.S() || c.R();
        break;
    case 7:
        c.W() || c.B() || Blocks(c, 2, 5) || c.S() || c.R();
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: {
        // Level 8 searches wins to depth 2 and level 11 to depth 5. Level 12 stays at 5, gaining
        // the extra steps of tail instead, and level 15 reaches 8.
        const int deepest = level <= 11 ? level - 6 : level - 7;
        c.W() || c.B() || Wins(c, 2, deepest) || Blocks(c, 2, 5) || c.S() || tail(level);
        break;
    }
    default:
        c.R();
        break;
    }
    if (searchCalls != nullptr) {
        *searchCalls = a.SearchCalls();
    }
    return c.cell;
}

// Runs a single finder with no gate and no random pick. Each finder clears the list first, so
// moves is empty when nothing is found.
FinderResult RunFinder(const Board& board, int me, Finder finder) {
    Board copy = board;
    Analysis a(copy);
    const int opp = 3 - me;
    const int f = static_cast<int>(finder);
    bool found = false;
    if (finder == Finder::WillWin) {
        found = a.FindCompletingCells(me);
    } else if (finder == Finder::WillBlock) {
        found = a.FindCompletingCells(opp);
    } else if (f >= static_cast<int>(Finder::WinIn2) && f <= static_cast<int>(Finder::WinIn8)) {
        // The depth comes from the distance to WinIn2, so the enumerators WinIn2 to WinIn8 must
        // stay consecutive and in order; WinIn5 gives 5.
        found = a.SearchForcedWin(f - static_cast<int>(Finder::WinIn2) + 2, me, true);
    } else if (f >= static_cast<int>(Finder::BlockWinIn2) &&
               f <= static_cast<int>(Finder::BlockWinIn5)) {
        found = a.SearchForcedWin(f - static_cast<int>(Finder::BlockWinIn2) + 2, opp, true);
    } else if (finder == Finder::Slice111 || finder == Finder::Slice11) {
        found = SlicePass(a, me, finder == Finder::Slice111);
    } else if (finder == Finder::Computer211) {
        found = a.FindTwoOneOneCells(me, 2);
    } else if (finder == Finder::Block211) {
        found = a.FindTwoOneOneCells(opp, 2);
    } else {
        found = GeneralCells(a, finder == Finder::General5 ? 5 : 3);
    }
    FinderResult result;
    result.found = found;
    result.moves.assign(a.Moves().begin(), a.Moves().end());
    return result;
}

} // namespace qubrixel::reference
