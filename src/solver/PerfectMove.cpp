// SPDX-License-Identifier: MIT
#include "solver/PerfectMove.h"

#include "solver/Symmetry.h"
#include "solver/ThreatSearch.h"

namespace qubrixel::solver {

// Chooses the opener's move by trying rules in a fixed order and returning the first answer.
// PerfectMove splits the board into opener and other, then hands the masks on; the rules run on
// the canonical form, and the answer helper maps the chosen cell back to the caller's coordinates.
std::optional<PerfectChoice> PerfectMoveOnMasks(const PerfectBook* book, std::uint32_t leafNodeCap,
                                                Mask opener, Mask other) {
    if ((opener | other) == ~Mask{0} || HasFourInLine(opener) || HasFourInLine(other)) {
        return std::nullopt;
    }
    // Every step on the canonical form, so symmetric copies get symmetric answers.
    const CanonicalForm c = Canonicalize(opener, other);
    auto answer = [&](int cell, PerfectSource source) {
        return PerfectChoice{c.ToOriginal(cell), source};
    };
    if (const Mask win = CompletingCells(c.first, c.second)) {
        return answer(LowestCell(win), PerfectSource::WinInOne);
    }
    const Mask threats = CompletingCells(c.second, c.first);
    if (ExactlyOne(threats)) {
        return answer(LowestCell(threats), PerfectSource::ForcedBlock);
    }
    // Two or more completing cells remain, say 3 and 9: blocking one leaves the other, so no move
    // is offered.
    if (threats != 0) {
        return std::nullopt;
    }
    if (book) {
        const auto cell = book->Find(CanonicalKey(c.first, c.second));
        // A book cell that is already occupied is ignored, and control falls through to the threat
        // search.
        if (cell && ((c.first | c.second) & CellBit(*cell)) == 0) {
            return answer(*cell, PerfectSource::Book);
        }
    }
    ThreatLimits limits;
    limits.nodeCap = leafNodeCap;
    const ThreatOutcome t = SearchThreats(c.first, c.second, limits);
    if (t.win) {
        return answer(t.win->move, PerfectSource::ForcedWinSearch);
    }
    return std::nullopt;
}

std::optional<PerfectChoice> PerfectMove(const PerfectBook& book, const Board& board, int opener) {
    const BoardMasks m = MasksOf(board);
    const Mask mine = opener == 2 ? m.player2 : m.player1;
    const Mask theirs = opener == 2 ? m.player1 : m.player2;
    // The opener moves first, so equal counts mean it is on turn: 5 against 5 passes, 5 against 4
    // does not.
    if (Count(mine) != Count(theirs)) {
        return std::nullopt;
    }
    return PerfectMoveOnMasks(&book, book.LeafNodeCap(), mine, theirs);
}

} // namespace qubrixel::solver
