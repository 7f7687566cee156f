// SPDX-License-Identifier: MIT
#pragma once

#include "solver/Masks.h"
#include "solver/PerfectBook.h"
#include "solver/ProofSearch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qubrixel::solver {

struct BookBuildStats {
    std::int64_t expansions = 0;
    std::int64_t evaluations = 0; // positions the proof search evaluated
    std::int64_t tableEntries = 0;
    std::int64_t strategyPositions = 0; // opener-to-move positions walked, up to symmetry
};

struct BookBuild {
    std::optional<PerfectBook> book;
    std::string error;
    BookBuildStats stats;
};

// Proves the position a win for the opener (to move, `opener` its marks) from an empty table,
// then replays the run-time rule along every line of its strategy, storing the proven move
// wherever the rule would not find one. One thread, same book on every run.
// `progress`, when given, hears the proof's figures now and then.
BookBuild BuildBook(Mask opener, Mask other, std::uint32_t leafNodeCap,
                    const std::function<void(const ProofStats&)>& progress = {});

struct BookCheck {
    bool ok = false;
    std::string hole;           // the position (board text) and what went wrong
    std::int64_t positions = 0; // opener-to-move positions, merged by whole canonical form
};

// Walks every reply of the other side from the position, the opener's moves from the
// run-time rule with the book; each line must end in the opener's win. Positions seen, when
// asked, are the canonical forms (opener's marks first) where the rule was asked.
BookCheck CheckBook(const PerfectBook& book, Mask opener, Mask other,
                    std::vector<std::pair<Mask, Mask>>* positions = nullptr);

} // namespace qubrixel::solver
