// SPDX-License-Identifier: MIT
// qubrixel-analyse --player P --board B: what every finder of the computer player sees in
// a position for P as "me", one line per finder: "Name: c1 c2 ..." or "Name: -".

#include "board/BoardText.h"
#include "computer/Finders.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Turns a player and a board given on the command line into one line of cells per finder. The
// arguments are collected first, then checked, then the board is parsed, and only then do the
// finders run, so bad input prints nothing to standard output. Each failed check returns through
// this function, whose 2 becomes the exit status.
int Usage(const std::string& problem) {
    std::cerr << "qubrixel-analyse: " << problem << "\n"
              << "usage: qubrixel-analyse --player 1|2 --board B\n"
              << "  B: 64 characters, cell 1 first: '.' empty, '1' player 1, '2' player 2\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> player;
    std::optional<std::string> board;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option in last place has no value and falls through to the usage error. A repeated
        // option keeps its last value.
        if ((arg == "--player" || arg == "--board") && i + 1 < argc) {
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
    // Output lines follow the order of AllFinders.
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
