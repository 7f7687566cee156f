// SPDX-License-Identifier: MIT
#include "computer/Finders.h"

#include "computer/Analysis.h"

namespace qubrixel {

// Gives each finder a printable name and lets it be run by itself, apart from the choice of a
// move. RunFinder maps the finder to one Analysis query on a copy of the board and returns the
// answer together with the cells collected.
std::string_view FinderName(Finder finder) {
    switch (finder) {
    case Finder::WillWin:
        return "WillWin";
    case Finder::WillBlock:
        return "WillBlock";
    case Finder::WinIn2:
        return "WinIn2";
    case Finder::WinIn3:
        return "WinIn3";
    case Finder::WinIn4:
        return "WinIn4";
    case Finder::WinIn5:
        return "WinIn5";
    case Finder::WinIn6:
        return "WinIn6";
    case Finder::WinIn7:
        return "WinIn7";
    case Finder::WinIn8:
        return "WinIn8";
    case Finder::BlockWinIn2:
        return "BlockWinIn2";
    case Finder::BlockWinIn3:
        return "BlockWinIn3";
    case Finder::BlockWinIn4:
        return "BlockWinIn4";
    case Finder::BlockWinIn5:
        return "BlockWinIn5";
    case Finder::Slice111:
        return "Slice111";
    case Finder::Slice11:
        return "Slice11";
    case Finder::Computer211:
        return "Computer211";
    case Finder::Block211:
        return "Block211";
    case Finder::General5:
        return "General5";
    case Finder::General3:
        return "General3";
    }
    return "";
}

// Finders that block ask the same question as their winning partners, but for the opponent. The
// Analysis gets no cancel flag, so a deep search runs to its end.
FinderResult RunFinder(const Board& board, int me, Finder finder) {
    Board copy = board;
    Analysis a(copy);
    const int opp = 3 - me;
    bool found = false;
    switch (finder) {
    case Finder::WillWin:
        found = a.FindCompletingCells(me);
        break;
    case Finder::WillBlock:
        found = a.FindCompletingCells(opp);
        break;
    case Finder::WinIn2:
    case Finder::WinIn3:
    case Finder::WinIn4:
    case Finder::WinIn5:
    case Finder::WinIn6:
    case Finder::WinIn7:
    case Finder::WinIn8:
        // The depth comes from the enumerator's distance to WinIn2: WinIn5 is 3 further on, and 3
        // + 2 = 5. This holds only while WinIn2 to WinIn8 stay consecutive and in this order.
        found = a.SearchForcedWin(static_cast<int>(finder) - static_cast<int>(Finder::WinIn2) + 2,
                                  me, true);
        break;
    case Finder::BlockWinIn2:
    case Finder::BlockWinIn3:
    case Finder::BlockWinIn4:
    case Finder::BlockWinIn5:
        // The cells are the opponent's winning first moves. The same rule of consecutive
        // enumerators applies from BlockWinIn2 on.
        found = a.SearchForcedWin(
            static_cast<int>(finder) - static_cast<int>(Finder::BlockWinIn2) + 2, opp, true);
        break;
    case Finder::Slice111:
        // Takes me although it blocks, because the query works out the opponent itself.
        found = a.FindSliceBlockCells(me, true);
        break;
    case Finder::Slice11:
        found = a.FindSliceBlockCells(me, false);
        break;
    case Finder::Computer211:
        found = a.FindTwoOneOneCells(me, 2);
        break;
    case Finder::Block211:
        found = a.FindTwoOneOneCells(opp, 2);
        break;
    case Finder::General5:
        // Only corner and centre cells, with seven lines each, can reach 5; the other cells lie on
        // four.
        found = a.FindGeneralCells(5);
        break;
    case Finder::General3:
        found = a.FindGeneralCells(3);
        break;
    }
    FinderResult result;
    result.found = found;
    // Copied out, because the list belongs to the local Analysis and ends with it.
    result.moves.assign(a.Moves().begin(), a.Moves().end());
    return result;
}

} // namespace qubrixel
