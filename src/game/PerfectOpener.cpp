// SPDX-License-Identifier: MIT
#include "game/PerfectOpener.h"

#include "platform/FileSystem.h"

#include <span>
#include <utility>

namespace qubrixel {

namespace {

// Loads the perfect opener's book and puts its moves ahead of another move chooser. Load either
// stores a parsed book or leaves a reason text. The wrapping chooser asks MoveFor first on each
// turn; a choice is traced by its source and played, and an empty answer passes the same arguments
// on to the inner chooser.
std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

void PerfectOpener::Load(const FileSystem& files, const std::string& path) {
    // Book and switch are cleared before the file is touched, so each early return below leaves
    // the opener unavailable and unchecked, even if an earlier load had succeeded.
    book_.reset();
    checked_ = false;
    if (!files.IsOrdinaryFile(path)) {
        problem_ = "Not available: the book " + Quoted(path) + " is missing";
        return;
    }
    // One byte past the largest book, so an oversized file is refused, not cut to fit.
    const auto bytes = files.ReadOrdinaryFile(path, solver::PerfectBook::MaxBytes + 1, {});
    if (!bytes) {
        problem_ = "Not available: the book " + Quoted(path) + " cannot be read";
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    solver::BookParse parsed = solver::ParseBook(std::span(data, bytes->size()));
    if (!parsed.book) {
        problem_ = "Not available: the book " + Quoted(path) + " is damaged (" + parsed.error + ")";
        return;
    }
    book_ = std::move(parsed.book);
    problem_.clear();
}

std::optional<solver::PerfectChoice> PerfectOpener::MoveFor(const Board& board, int player) const {
    // The book test also guards the dereference below.
    if (!checked_ || !book_ || !solver::OpenerToMove(board)) {
        return std::nullopt;
    }
    return solver::PerfectMove(*book_, board, player);
}

std::string PerfectTraceText(solver::PerfectSource source) {
    switch (source) {
    case solver::PerfectSource::WinInOne:
        return "Perfect opener: a win in one";
    case solver::PerfectSource::ForcedBlock:
        return "Perfect opener: a forced block";
    case solver::PerfectSource::Book:
        return "Perfect opener: the book";
    case solver::PerfectSource::ForcedWinSearch:
        break;
    }
    return "Perfect opener: the forced-win search";
}

MoveChooser WithPerfectOpener(const PerfectOpener& perfect, MoveChooser inner) {
    // Read before the capture below moves inner away.
    const bool threaded = inner.threaded;
    // The opener is captured by reference, so it must outlive the returned chooser, while inner is
    // owned by the lambda.
    return {
        [&perfect, inner = std::move(inner)](Board& board, int player, int level,
                                             const std::function<void(const std::string&)>& trace,
                                             const std::atomic<bool>& cancel) {
            if (const auto choice = perfect.MoveFor(board, player)) {
                trace(PerfectTraceText(choice->source));
                return choice->cell;
            }
            return inner.choose(board, player, level, trace, cancel);
        },
        threaded};
}

} // namespace qubrixel
