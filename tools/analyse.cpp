// SPDX-License-Identifier: MIT
// qubrixel-analyse --player P --board B: what every finder of the computer player sees in
// a position for P as "me", one line per finder: "Name: c1 c2 ..." or "Name: -".
// With --perfect, P is the player who opened the game and is to move: "Perfect: C", the
// perfect opener's move where its strategy reaches, else a forced win found by a search of
// about a second, else "Perfect: -".

#include "board/BoardText.h"
#include "board/Outcome.h"
#include "computer/Finders.h"
#include "game/PerfectOpener.h"
#include "solver/Masks.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace {

int Usage(const std::string& problem) {
    std::cerr << "qubrixel-analyse: " << problem << "\n"
              << "usage: qubrixel-analyse [--perfect] --player 1|2 --board B\n"
              << "  B: 64 characters, cell 1 first: '.' empty, '1' player 1, '2' player 2\n"
              << "  --perfect: P opened the game and is to move\n";
    return 2;
}

// The book the build puts beside the program.
std::optional<qubrixel::solver::PerfectBook> ReadBook(std::string& error) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path path = self.parent_path() / "perfect.book";
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) {
        // One byte past the largest book, so an oversized file is refused.
        bytes.resize(qubrixel::solver::PerfectBook::MaxBytes + 1);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (!in && !in.eof()) {
        error = "cannot read the book \"" + path.string() + "\"";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    auto parsed = qubrixel::solver::ParseBook(std::span(data, bytes.size()));
    if (!parsed.book) {
        error = "the book \"" + path.string() + "\" is damaged: " + parsed.error;
    }
    return std::move(parsed.book);
}

int Perfect(const qubrixel::Board& board, int opener) {
    const qubrixel::solver::BoardMasks m = qubrixel::solver::MasksOf(board);
    const int mine = std::popcount(opener == 2 ? m.player2 : m.player1);
    const int theirs = std::popcount(opener == 2 ? m.player1 : m.player2);
    if (mine != theirs && mine != theirs + 1) {
        return Usage("the board is no game's position when player " + std::to_string(opener) +
                     " opened: " + std::to_string(mine) + " marks against " +
                     std::to_string(theirs));
    }
    if (qubrixel::LineWonBy(board, 1) != 0 || qubrixel::LineWonBy(board, 2) != 0 ||
        qubrixel::NoLineOpen(board)) {
        return Usage("the game on that board is over");
    }
    if (mine != theirs) {
        return Usage("player " + std::to_string(opener) + " is not to move on that board");
    }
    std::string error;
    const auto book = ReadBook(error);
    if (!book) {
        std::cerr << "qubrixel-analyse: " << error << "\n";
        return 1;
    }
    const auto win =
        qubrixel::solver::FindForcedWin(&*book, board, opener, qubrixel::AnalyseProofBudget);
    std::cout << "Perfect: " << (win ? std::to_string(win->cell) : "-") << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> player;
    std::optional<std::string> board;
    bool perfect = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--perfect" && !perfect) {
            perfect = true;
        } else if ((arg == "--player" || arg == "--board") && i + 1 < argc) {
            (arg == "--player" ? player : board) = argv[++i];
        } else {
            return Usage("unexpected argument \"" + std::string(arg) + "\"");
        }
    }
    if (!player || !board) {
        return Usage("both --player and --board are needed");
    }
    if (*player != "1" && *player != "2") {
        return Usage("the player must be 1 or 2, not \"" + *player + "\"");
    }
    const auto position = qubrixel::ParseBoard(*board);
    if (!position) {
        return Usage("the board must be 64 characters '.', '1' or '2'; got " +
                     std::to_string(board->size()) + " characters \"" + *board + "\"");
    }
    const int me = *player == "1" ? 1 : 2;
    if (perfect) {
        return Perfect(*position, me);
    }
    for (const auto finder : qubrixel::AllFinders) {
        const auto result = qubrixel::RunFinder(*position, me, finder);
        std::cout << qubrixel::FinderName(finder) << ":";
        if (!result.found) {
            std::cout << " -";
        }
        for (const int cell : result.moves) {
            std::cout << ' ' << cell;
        }
        std::cout << '\n';
    }
    return 0;
}
