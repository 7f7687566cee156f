// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "game/MoveChooser.h"
#include "solver/PerfectBook.h"
#include "solver/PerfectMove.h"
#include "solver/ProofSearch.h"
#include "solver/StrategyWins.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace qubrixel {

class FileSystem;

// The book of the opener's strategy, read once after the window is shown, and the move
// record's "Perfect opener" switch. The switch changes only between games, so a move's
// worker reads a value that stays put while it runs.
class PerfectOpener {
public:
    // The book's file; a missing or damaged one leaves the opener unavailable, with the
    // reason a player reads.
    void Load(const FileSystem& files, const std::string& path);

    bool Available() const { return book_.has_value(); }
    // Why it is unavailable; empty while no book was looked for, or one was loaded.
    const std::string& Problem() const { return problem_; }
    const solver::PerfectBook* Book() const { return book_ ? &*book_ : nullptr; }

    bool Checked() const { return checked_; }
    // Ignored while no book is loaded.
    void SetChecked(bool checked) { checked_ = checked && Available(); }

    // The opener's strategy move, when the switch is on and the player opened the game;
    // nothing elsewhere (the skill level decides then).
    std::optional<solver::PerfectChoice> MoveFor(const Board& board, int player) const;

private:
    std::optional<solver::PerfectBook> book_;
    std::string problem_;
    std::atomic<bool> checked_{false};
};

// The debug trace's text of a perfect move: "Perfect opener: " and where it comes from.
std::string PerfectTraceText(solver::PerfectSource source);

// The chooser that plays the perfect opener's move where it has one, and inner's otherwise.
MoveChooser WithPerfectOpener(const PerfectOpener& perfect, MoveChooser inner);

// Search work allowed for a forced win off the strategy: about 200 ms for a hint, about a
// second for the analysis tool (solver/ProofSearch.h calibrates the unit).
constexpr std::int64_t HintProofBudget = solver::RunTimeProofBudget;
constexpr std::int64_t AnalyseProofBudget = 5 * solver::RunTimeProofBudget;

} // namespace qubrixel
