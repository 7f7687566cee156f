// SPDX-License-Identifier: MIT
#include "record/SavedGame.h"

#include "board/Board.h"
#include "board/Outcome.h"
#include "record/ModeName.h"

#include <algorithm>

namespace qubrixel {

namespace {

// Turns a game into the text of its saved file and back, accepting on the way back just a game
// whose moves and result agree. Read splits the text and passes each key and value to Field, which
// sends moves on to Move. These fill game_ while board_ follows move by move, so a bad cell is
// caught at its own line. ResultFitsBoard runs last, against the final board. The first failure
// goes into error_ and ends the reading. FormatSavedGame writes the header before the moves
// because Move demands that order.
constexpr std::size_t kMaxText = 255;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The game is over on the board: a line won or none left open.
bool Decided(const Board& board) {
    return LineWonBy(board, 1) != 0 || LineWonBy(board, 2) != 0 || NoLineOpen(board);
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF.
bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 are left out because they could only begin overlong forms; F5 and above would
        // pass U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            min = 0x80;
            code = lead & 0x1FU;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            min = 0x800;
            code = lead & 0x0FU;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            min = 0x10000;
            code = lead & 0x07U;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text is never read past it.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC.
            code = (code << 6U) | (next & 0x3FU);
        }
        // The lead byte alone does not rule out every bad form: E0 80 80 has the right shape but
        // gives 0, below the 0x800 that needs three bytes.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Digits only, no sign or spaces; nothing for anything else or a number too long to mean
// anything here.
std::optional<int> SmallNumber(std::string_view text) {
    // Six digits reach at most 999999, so the sum below cannot overflow an int. Leading zeros
    // pass: "007" is 7.
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// A piece of the file quoted in a message, kept short and printable.
std::string Quoted(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, 40)) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // turn into question marks.
        shown += static_cast<unsigned char>(c) < 32 ? '?' : c;
    }
    if (text.size() > 40) {
        shown += "...";
    }
    return "\"" + shown + "\"";
}

// The lines of a text, CR LF, lone CR or LF ended, each without its end.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF is stepped over as one end; taken as two it would add an empty line and shift the
        // line numbers in messages. "a\r\n\r\nb" gives "a", "" and "b", while an end at the very
        // end of the text adds no further line.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Holds the state of one reading. Nothing resets the fields, so each text needs a new Reader.
class Reader {
public:
    SavedGameRead Read(std::string_view text);

private:
    bool Field(int number, std::string_view key, std::string_view value);
    bool Move(int number, std::string_view value);
    bool ResultFitsBoard();
    // Returns false so that a check can record its error and leave in one statement.
    bool Fail(int number, std::string reason) {
        error_ = {number, std::move(reason)};
        return false;
    }

    SavedGame game_;
    Board board_;
    std::vector<std::string> seen_;
    bool ended_ = false;
    // Stays 0 when there is no Result line, so a missing result is reported against the file as a
    // whole.
    int resultLine_ = 0;
    SavedGameError error_;
};

// All six are required, in whatever order the file has them; this order just decides which missing
// one is named first.
const std::array<std::string_view, 6> kHeaderKeys = {"Mode",  "Name1",  "Level1",
                                                     "Name2", "Level2", "First"};

bool Reader::Field(int number, std::string_view key, std::string_view value) {
    if (ended_) {
        return Fail(number, "a line after the result");
    }
    // Moves leave before the duplicate check below, since their key may repeat.
    if (key == "Move") {
        return Move(number, value);
    }
    const bool header = std::find(kHeaderKeys.begin(), kHeaderKeys.end(), key) != kHeaderKeys.end();
    if (!header && key != "Result") {
        return Fail(number, "an unknown line " + Quoted(key));
    }
    // Marks already placed depend on the header, so it may not change once a move is in.
    if (header && !game_.moves.empty()) {
        return Fail(number, "\"" + std::string(key) + "\" after the moves");
    }
    if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) {
        return Fail(number, "\"" + std::string(key) + "\" given twice");
    }
    seen_.emplace_back(key);
    // The size is in bytes, so a letter outside ASCII uses up more than one of the 255.
    if (value.size() > kMaxText) {
        return Fail(number, "a text over 255 characters");
    }
    if (key == "Mode") {
        int mode = 0;
        // Searches the names ModeName gives for 0 to 2; reaching 3 means none matched. An empty
        // value matches none of them.
        while (mode <= 2 && ModeName(mode) != value) {
            ++mode;
        }
        if (mode > 2) {
            return Fail(number, "an unknown game mode " + Quoted(value));
        }
        game_.mode = mode;
    } else if (key == "Name1" || key == "Name2") {
        // Refused here rather than at the next save: a name the game cannot write back.
        if (value.find('\0') != std::string_view::npos) {
            return Fail(number, "a name holding a NUL character");
        }
        if (!ValidUtf8(value)) {
            return Fail(number, "a name that is not valid UTF-8");
        }
        game_.names[key == "Name1" ? 1U : 2U] = std::string(value);
    } else if (key == "Level1" || key == "Level2") {
        const auto level = SmallNumber(value);
        if (!level || *level < 1 || *level > 15) {
            return Fail(number, "a skill level " + Quoted(value) + " outside 1 to 15");
        }
        game_.levels[key == "Level1" ? 1U : 2U] = *level;
    } else if (key == "First") {
        if (value != "1" && value != "2") {
            return Fail(number, "a first player " + Quoted(value) + " other than 1 or 2");
        }
        game_.firstPlayer = value == "1" ? 1 : 2;
    } else {
        game_.result = std::string(value);
        resultLine_ = number;
        ended_ = true;
    }
    return true;
}

bool Reader::Move(int number, std::string_view value) {
    // Move relies on First: without that line PlayerOf would fall back on the default first player
    // and could give the marks to the wrong sides.
    for (const std::string_view key : kHeaderKeys) {
        if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) {
            return Fail(number, "a move before the \"" + std::string(key) + "\" line");
        }
    }
    const auto cell = SmallNumber(value);
    if (!cell) {
        return Fail(number, Quoted(value) + " is not a cell number");
    }
    // The range test precedes IsEmpty, so the board is asked just about cells it has.
    if (*cell < 1 || *cell > CellCount) {
        return Fail(number, "cell " + std::to_string(*cell) + " is outside 1 to 64");
    }
    if (!board_.IsEmpty(*cell)) {
        return Fail(number, "cell " + std::to_string(*cell) + " is taken twice");
    }
    // Tests the board before this move is placed, so the deciding move itself is accepted and the
    // one after it is refused.
    if (Decided(board_)) {
        return Fail(number, "a move after the game was decided");
    }
    // The size before push_back is this move's index. With First=2, index 0 belongs to player 2
    // and index 1 to 3 - 2 = 1; appending first would swap the players.
    board_.Place(*cell, game_.PlayerOf(game_.moves.size()));
    game_.moves.push_back(*cell);
    return true;
}

// The result is the information line's words at the end of the moves: a win names the owner
// of a completed line, a draw needs every line blocked, and a game stopped early (forfeit,
// time, a stopped demonstration) was undecided. A decided game needs its result.
bool Reader::ResultFitsBoard() {
    const std::string& result = game_.result;
    const auto name = [this](int player) { return game_.names[static_cast<std::size_t>(player)]; };
    // Wins are looked for before the draw. Move takes nothing after a completed line, so at most
    // one player owns one here.
    for (const int player : {1, 2}) {
        if (LineWonBy(board_, player) != 0) {
            if (result.empty()) {
                return Fail(resultLine_, "no result for a game won by " + Quoted(name(player)));
            }
            return result == name(player) + " wins" ||
                   Fail(resultLine_, "the result " + Quoted(result) + " for a game won by " +
                                         Quoted(name(player)));
        }
    }
    if (NoLineOpen(board_)) {
        if (result.empty()) {
            return Fail(resultLine_, "no result for a drawn game");
        }
        return result == "Game Is A Draw" ||
               Fail(resultLine_, "the result " + Quoted(result) + " for a drawn game");
    }
    // An undecided game may be saved without a result, whether the line is absent or has an empty
    // value.
    if (result.empty()) {
        return true;
    }
    for (const int player : {1, 2}) {
        if (result == name(player) + " forfeits game" ||
            result == name(player) + " loses on time") {
            return true;
        }
    }
    if (result == "Demo stopped" && game_.mode == 2) {
        return true;
    }
    return Fail(resultLine_, "the result " + Quoted(result) + " for an undecided " +
                                 std::string(ModeName(game_.mode)) + " game");
}

SavedGameRead Reader::Read(std::string_view text) {
    if (text.size() > MaxSavedGameBytes) {
        return {std::nullopt, {0, "the file is over 64 KiB"}};
    }
    // Dropped before splitting, because the format line is compared exactly. A file holding just
    // the mark then counts as empty.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty()) {
        return {std::nullopt, {0, "the file is empty"}};
    }
    if (lines[0] != SavedGameFormatLine) {
        return {std::nullopt, {1, "an unknown format line " + Quoted(lines[0])}};
    }
    // Counted first: a board holds 64 marks, whatever the moves before are.
    int moves = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The && lets just Move lines raise the count, and the 65th is reported at its own line,
        // ahead of any fault in an earlier line.
        if (lines[i].starts_with("Move=") && ++moves > CellCount) {
            return {std::nullopt, {static_cast<int>(i) + 1, "more than 64 moves"}};
        }
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const int number = static_cast<int>(i) + 1;
        // Blank lines are skipped here, before Field, so they are allowed even after the result;
        // they still count in the numbering.
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return {std::nullopt, {number, "an unknown line " + Quoted(line)}};
        }
        // The first equals sign splits the line, so a value may hold more of them: "Name1=a=b"
        // names player 1 "a=b".
        if (!Field(number, line.substr(0, equals), line.substr(equals + 1))) {
            return {std::nullopt, error_};
        }
    }
    // Move has checked this already if there were moves; a file without any is caught here.
    for (const std::string_view key : kHeaderKeys) {
        if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) {
            return {std::nullopt, {0, "no \"" + std::string(key) + "\" line"}};
        }
    }
    if (!ResultFitsBoard()) {
        return {std::nullopt, error_};
    }
    return {game_, {}};
}

} // namespace

bool SavableName(const std::string& name) {
    // The explicit length 3 keeps the NUL in the set; without it the view would end before the
    // NUL. A line break inside a name would split its line in the file.
    return name.size() <= kMaxText &&
           name.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::string FormatSavedGame(const SavedGame& game) {
    std::string text;
    const auto line = [&text](std::string_view key, std::string_view value) {
        text.append(key).append("=").append(value).append("\r\n");
    };
    text.append(SavedGameFormatLine).append("\r\n");
    line("Mode", ModeName(game.mode));
    line("Name1", game.names[1]);
    line("Level1", std::to_string(game.levels[1]));
    line("Name2", game.names[2]);
    line("Level2", std::to_string(game.levels[2]));
    line("First", std::to_string(game.firstPlayer));
    for (const int cell : game.moves) {
        line("Move", std::to_string(cell));
    }
    // Left out while undecided, which the reader takes back as an empty result.
    if (!game.result.empty()) {
        line("Result", game.result);
    }
    return text;
}

SavedGameRead ReadSavedGame(std::string_view text) {
    return Reader().Read(text);
}

} // namespace qubrixel
