// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

// A position in which the side to move wins by a sequence of forcing threats, `level` of
// its own moves long (the last of them the double threat), and by none shorter.
struct Puzzle {
    Board board;
    int toMove = 1;
    int level = 1;
    bool operator==(const Puzzle&) const = default;
};

inline constexpr std::string_view PuzzleFormatLine = "Qubrixel puzzles 1";
inline constexpr std::size_t MaxPuzzleFileBytes = 256 * 1024;
inline constexpr int MaxPuzzleLevel = 16;

// Legal as a position of a game: the marks' counts fit the side to move (either player may
// have opened) and no line is complete.
bool LegalPuzzlePosition(const Board& board, int toMove);

struct PuzzleFileError {
    int line = 0; // 0 for the file as a whole
    std::string reason;
};

struct PuzzleFileRead {
    std::optional<std::vector<Puzzle>> puzzles;
    PuzzleFileError error; // when there are none
};

// The format line, then one puzzle a line: the 64-character board, the side to move and the
// level, separated by one space; lines end in LF or CR LF, a "#" line is a comment. Refuses,
// naming the first bad line: another format line, a field missing, extra or malformed, a
// position that no game reaches, a file without puzzles, and text over MaxPuzzleFileBytes.
PuzzleFileRead ReadPuzzleFile(std::string_view text);
std::string FormatPuzzleFile(const std::vector<Puzzle>& puzzles, std::string_view comment = {});

} // namespace qubrixel
