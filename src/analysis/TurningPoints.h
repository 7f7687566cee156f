// SPDX-License-Identifier: MIT
#pragma once

#include "record/SavedGame.h"
#include "solver/PerfectBook.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qubrixel::analysis {

// What a move did to a forced win, as far as the solver settles it within its budget.
enum class VerdictKind {
    KeptWin,     // the mover had a forced win and the move keeps it
    LetWinSlip,  // the mover had a forced win (winningCell) and the move loses it
    GaveWin,     // the opponent could not force a win before the move and can after it
    AlreadyLost, // the opponent had a forced win before the move and keeps it whatever it is
    NoWin,       // neither side can force a win, before or after the move
    Unsettled,   // the solver found no verdict within its budget
};

struct MoveVerdict {
    VerdictKind kind = VerdictKind::Unsettled;
    int winningCell = 0; // for LetWinSlip: a winning move the mover had
    bool operator==(const MoveVerdict&) const = default;
};

// The words of a verdict for the move at `index`, with the opponent's name as the game has it:
// "kept the win", "let the win slip (22 won by force)", "gave PLAYER #2 a forced win".
std::string VerdictText(const MoveVerdict& verdict, const SavedGame& game, std::size_t index);
// A short mark for the list of moves: "!", "?", "??", "~"; empty where nothing turned.
std::string VerdictMark(VerdictKind kind);

struct AnalysisLimits {
    // Work the solver may spend on each question about a position (whether its side to move
    // can force a win; whether a move kept one): nodes, not time, so every machine agrees.
    std::int64_t workPerPosition = 0;
    std::int64_t leafNodeCap = 5000;
    // Work between two looks at the cancel flag; part of the limits, as the search resumes
    // from its table at each slice.
    std::int64_t slice = 25000;
    // The opener's checked strategy, when there is one: while the opener follows it from the
    // empty board, its win is proven by the book's checker, so no verdict rests on a search
    // that ran out of budget there. It must outlive the analysis.
    const solver::PerfectBook* book = nullptr;
};

// At least 200 ms of the solver's work a position on the machines we measured, the budget the
// help names (bench/analysis_bench).
AnalysisLimits DefaultAnalysisLimits();

// Each move's verdict, in order; `progress` hears each one as it is found. Nothing when
// `cancel` was set before the last verdict. Deterministic: the same game and limits give the
// same verdicts.
std::optional<std::vector<MoveVerdict>>
AnalyseGame(const SavedGame& game, const AnalysisLimits& limits, const std::atomic<bool>& cancel,
            const std::function<void(std::size_t index, const MoveVerdict&)>& progress = {});

} // namespace qubrixel::analysis
