// SPDX-License-Identifier: MIT
#include "solver/BookBuilder.h"

#include "board/BoardText.h"
#include "solver/PerfectMove.h"
#include "solver/ProofSearch.h"
#include "solver/Symmetry.h"

#include <array>
#include <unordered_set>

namespace qubrixel::solver {

namespace {

// Builds and checks the opener's book with one depth-first walk, in which Visit picks the opener's
// move and Replies tries the other side's answers and calls Visit again. BuildBook proves the root
// first, then walks without a book and records the proven move wherever the rule has none.
// CheckBook walks with the book and no proof, so a position without a move is a failure. The first
// failure stops the walk and leaves its text in hole. Visited positions are hashed by canonical
// key but compared by both masks, so a key collision cannot merge two positions.
struct PairHash {
    std::size_t operator()(const std::pair<Mask, Mask>& p) const {
        return static_cast<std::size_t>(CanonicalKey(p.first, p.second));
    }
};

std::string Text(Mask opener, Mask other) {
    Board b;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (opener & CellBit(cell)) {
            b.Place(cell, 1);
        } else if (other & CellBit(cell)) {
            b.Place(cell, 2);
        }
    }
    return FormatBoard(b);
}

// Every line of the opener's strategy: its move from the run-time rule (or, when building,
// from the proof where the rule finds none), then every reply of the other side. Positions
// are merged by their whole canonical form.
class StrategyWalk {
public:
    StrategyWalk(const PerfectBook* book, std::uint32_t leafNodeCap, ProofSearch* proof,
                 std::vector<std::pair<Mask, Mask>>* seen)
        : book_(book), cap_(leafNodeCap), proof_(proof), seen_(seen) {}

    // Opener to move, the position in canonical form.
    bool Visit(Mask a, Mask d) {
        // A repeat can count as success: marks only grow, so it is no ancestor of itself, and an
        // earlier failure would already have ended the walk.
        if (!visited_.insert({a, d}).second) {
            return true;
        }
        // Recorded before the rule is asked, so a position that fails is listed too.
        if (seen_) {
            seen_->emplace_back(a, d);
        }
        const auto choice = PerfectMoveOnMasks(book_, cap_, a, d);
        int move = 0;
        if (choice) {
            if (choice->source == PerfectSource::WinInOne) {
                return true;
            }
            move = choice->cell;
        } else if (proof_) {
            const ProofResult r = proof_->Prove(a, d);
            if (r.verdict != Verdict::Win) {
                return Fail(a, d, "the opener has no forced win here");
            }
            move = r.move;
            // The lower bound is tested first, so CellBit never gets a move of 0.
            if (move < 1 || ((a | d) & CellBit(move)) != 0) {
                return Fail(a, d, "the proof names no move");
            }
            // The position is already canonical, so the stored move is a cell of that orientation,
            // not of the board the game began with.
            entries.push_back({CanonicalKey(a, d), move});
        } else {
            return Fail(a, d, "the run-time rule has no move for the opener");
        }
        return Replies(a | CellBit(move), d);
    }

    std::vector<PerfectBook::Entry> entries;
    std::string hole;
    std::int64_t Positions() const { return static_cast<std::int64_t>(visited_.size()); }

private:
    bool Fail(Mask a, Mask d, const std::string& why) {
        hole = Text(a, d) + ": " + why;
        return false;
    }

    // The other side to move, after the opener's move.
    bool Replies(Mask a, Mask d) {
        const Mask threat = CompletingCells(a, d);
        const Mask losing = CompletingCells(d, a);
        const auto& perms = Symmetries();
        std::array<Mask, SymmetryCount> imageA{};
        std::array<Mask, SymmetryCount> imageD{};
        bool imaged = false;
        // Clearing the lowest set bit steps through the empty cells: 1100 becomes 1000, then 0.
        for (Mask empty = ~(a | d); empty != 0; empty &= empty - 1) {
            const int r = LowestCell(empty);
            // Tested before the opener's threats, because a line completed by this reply ends the
            // game first.
            if (losing & CellBit(r)) {
                return Fail(a, d | CellBit(r), "the second player has won");
            }
            // With a single threat at cell 10, only the reply 10 is followed further; with two
            // threats every reply leaves one open, so none is.
            if ((threat & ~CellBit(r)) != 0) {
                continue; // the opener completes its line next: the rule's first step
            }
            const Mask d2 = d | CellBit(r);
            if ((a | d2) == ~Mask{0} || !HasOpenLine(d2)) {
                return Fail(a, d2, "the game is drawn");
            }
            // The images without the reply are made once, and only if some reply needs them; each
            // reply then adds a single bit per symmetry.
            if (!imaged) {
                for (int g = 0; g < SymmetryCount; ++g) {
                    imageA[g] = Apply(g, a);
                    imageD[g] = Apply(g, d);
                }
                imaged = true;
            }
            // Keeps the smallest image, comparing the opener's mask first and the other side's on
            // a tie, so symmetric replies reach Visit as the same pair.
            Mask bestA = ~Mask{0};
            Mask bestD = ~Mask{0};
            for (int g = 0; g < SymmetryCount; ++g) {
                const Mask cd = imageD[g] | Mask{1} << perms[g][r - 1];
                if (imageA[g] < bestA || (imageA[g] == bestA && cd < bestD)) {
                    bestA = imageA[g];
                    bestD = cd;
                }
            }
            if (!Visit(bestA, bestD)) {
                return false;
            }
        }
        return true;
    }

    const PerfectBook* book_;
    std::uint32_t cap_;
    ProofSearch* proof_;
    std::vector<std::pair<Mask, Mask>>* seen_;
    std::unordered_set<std::pair<Mask, Mask>, PairHash> visited_;
};

} // namespace

BookBuild BuildBook(Mask opener, Mask other, std::uint32_t leafNodeCap,
                    const std::function<void(const ProofStats&)>& progress) {
    BookBuild result;
    ProofSearch proof(leafNodeCap);
    if (progress) {
        proof.OnProgress(progress, 10000);
    }
    const ProofResult root = proof.Prove(opener, other);
    // Expansions and evaluations stay those of the root proof; the table count is read again after
    // the walk, which may run further proofs.
    const ProofStats& stats = proof.Stats();
    result.stats.expansions = stats.expansions;
    result.stats.evaluations = stats.evaluations;
    result.stats.tableEntries = stats.tableEntries;
    if (root.verdict != Verdict::Win) {
        result.error = Text(opener, other) + ": the opener has no forced win";
        return result;
    }
    // The null book makes the walk test the rule alone, so entries hold just the moves it cannot
    // find under this cap.
    StrategyWalk walk(nullptr, leafNodeCap, &proof, nullptr);
    const CanonicalForm c = Canonicalize(opener, other);
    if (!walk.Visit(c.first, c.second)) {
        result.error = walk.hole;
        return result;
    }
    result.stats.strategyPositions = walk.Positions();
    result.stats.tableEntries = proof.Stats().tableEntries;
    // The cap goes into the book because CheckBook reads it back: under another cap the rule could
    // miss positions that have no entry.
    result.book = PerfectBook(leafNodeCap, std::move(walk.entries));
    return result;
}

BookCheck CheckBook(const PerfectBook& book, Mask opener, Mask other,
                    std::vector<std::pair<Mask, Mask>>* positions) {
    BookCheck result;
    // Positions are appended to the caller's vector, which is not cleared first.
    StrategyWalk walk(&book, book.LeafNodeCap(), nullptr, positions);
    const CanonicalForm c = Canonicalize(opener, other);
    result.ok = walk.Visit(c.first, c.second);
    result.hole = walk.hole;
    result.positions = walk.Positions();
    return result;
}

} // namespace qubrixel::solver
