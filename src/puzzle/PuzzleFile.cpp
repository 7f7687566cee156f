// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleFile.h"

#include "board/BoardText.h"
#include "board/Outcome.h"

#include <charconv>

namespace qubrixel {

namespace {

// Reads and writes the text form of a puzzle set. ReadPuzzleFile cuts the text into lines and
// hands each puzzle line to ReadLine, which checks the fields in order and then the position
// through LegalPuzzlePosition. The first problem ends the reading, and puzzles are handed over
// only once the whole text has passed. FormatPuzzleFile checks nothing, so its caller must supply
// puzzles that would read back.
int Count(const Board& board, int player) {
    int n = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        n += board.CellOwner[static_cast<std::size_t>(cell)] == OwnerCode(player) ? 1 : 0;
    }
    return n;
}

// A whole decimal number in 1..max, no sign, no leading zero.
std::optional<int> SmallNumber(std::string_view text, int max) {
    // Two characters at most keep the value within 99, so from_chars cannot overflow; with a max
    // of 16, "07" fails here for its zero and "17" below for its size.
    if (text.empty() || text.size() > 2 || text[0] == '0') {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ReadLine(std::string_view line, Puzzle& out) {
    const std::size_t first = line.find(' ');
    // Without a first space this is npos too, so the next test covers one field as well as two; a
    // doubled or trailing space counts as a field too many.
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) {
        return "three fields are needed: board, side to move, level";
    }
    const auto board = ParseBoard(line.substr(0, first));
    if (!board) {
        return "the board must be 64 characters '.', '1' or '2'";
    }
    const std::string_view side = line.substr(first + 1, second - first - 1);
    if (side != "1" && side != "2") {
        return "the side to move must be 1 or 2";
    }
    const auto level = SmallNumber(line.substr(second + 1), MaxPuzzleLevel);
    if (!level) {
        return "the level must be a number from 1 to " + std::to_string(MaxPuzzleLevel);
    }
    // Filled before the position is judged, so out may hold an illegal puzzle when a problem is
    // returned; ReadPuzzleFile keeps it only without one.
    out = {*board, side == "1" ? 1 : 2, *level};
    if (!LegalPuzzlePosition(out.board, out.toMove)) {
        return "no game reaches this position with this side to move";
    }
    return std::nullopt;
}

} // namespace

bool LegalPuzzlePosition(const Board& board, int toMove) {
    if (toMove != 1 && toMove != 2) {
        return false;
    }
    const int mover = Count(board, toMove);
    const int other = Count(board, 3 - toMove);
    // With 5 marks for the mover, the other side may have 5 or 6; 3 - toMove above swaps 1 and 2.
    if (mover != other && mover + 1 != other) {
        return false;
    }
    // A full board is refused as well, since the side to move needs an empty cell.
    return mover + other < CellCount && LineWonBy(board, 1) == 0 && LineWonBy(board, 2) == 0;
}

PuzzleFileRead ReadPuzzleFile(std::string_view text) {
    PuzzleFileRead read;
    if (text.size() > MaxPuzzleFileBytes) {
        read.error = {0, "the file is larger than " + std::to_string(MaxPuzzleFileBytes / 1024) +
                             " KiB"};
        return read;
    }
    std::vector<Puzzle> puzzles;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        // Blank and comment lines count too, so an error's number is the line's place in the text.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (number == 1) {
            if (line != PuzzleFormatLine) {
                read.error = {1, "this is no puzzle file of this version"};
                return read;
            }
            continue;
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        Puzzle puzzle;
        if (const auto problem = ReadLine(line, puzzle)) {
            read.error = {number, *problem};
            return read;
        }
        puzzles.push_back(puzzle);
    }
    // Still 0 only for empty text, as a single character already makes a first line.
    if (number == 0) {
        read.error = {0, "the file is empty"};
    } else if (puzzles.empty()) {
        read.error = {0, "the file holds no puzzle"};
    } else {
        read.puzzles = std::move(puzzles);
    }
    return read;
}

std::string FormatPuzzleFile(const std::vector<Puzzle>& puzzles, std::string_view comment) {
    std::string text(PuzzleFormatLine);
    text += '\n';
    if (!comment.empty()) {
        text += "# ";
        text += comment;
        text += '\n';
    }
    for (const Puzzle& p : puzzles) {
        text += FormatBoard(p.board) + ' ' + std::to_string(p.toMove) + ' ' +
                std::to_string(p.level) + '\n';
    }
    return text;
}

} // namespace qubrixel
