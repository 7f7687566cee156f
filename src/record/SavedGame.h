// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

// A game as the move record keeps it and a saved-game file holds it.
struct SavedGame {
    int mode = 1; // 0 Human vs Human, 1 Human vs Computer, 2 Computer vs Computer
    std::array<std::string, 3> names{}; // 1..2
    std::array<int, 3> levels{0, 1, 1}; // 1..2
    int firstPlayer = 1;
    std::vector<int> moves; // cells in the order played, the players taking turns
    // The information line's words at the end ("PLAYER #1 wins"); empty while undecided.
    std::string result;

    // The player of the move at index (0 for the first move).
    int PlayerOf(std::size_t index) const { return index % 2 == 0 ? firstPlayer : 3 - firstPlayer; }
    bool operator==(const SavedGame&) const = default;
};

// The first line of every saved game: the format's name and version.
inline constexpr std::string_view SavedGameFormatLine = "Qubrixel saved game 1";
inline constexpr std::size_t MaxSavedGameBytes = 64 * 1024;

// The file's text, each line ended by CR LF.
std::string FormatSavedGame(const SavedGame& game);

// Why a file is no saved game: line 0 stands for the file as a whole.
struct SavedGameError {
    int line = 0;
    std::string reason;
};

struct SavedGameRead {
    std::optional<SavedGame> game;
    SavedGameError error; // when there is no game
};

// Reads a saved game; lines end in CR LF, a lone CR or LF, and a UTF-8 byte-order mark before
// the first is skipped. Refuses, naming the first bad line: an unknown format line, a line it
// does not know, a field given twice or missing, a name holding NUL or not valid UTF-8, a cell
// outside 1 to 64 or taken twice, a move after the game was decided, more than 64 moves, a
// result the final position contradicts (or none for a decided game), and text over 64 KiB.
SavedGameRead ReadSavedGame(std::string_view text);

// A name the reader gives back as it was: at most 255 characters, no line break or NUL.
bool SavableName(const std::string& name);

} // namespace qubrixel
