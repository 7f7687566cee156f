// SPDX-License-Identifier: MIT
// The saved-game reader over any bytes: a saved game is whatever file the user opens. Two
// halves: the bytes as a file, where whatever is accepted must be a game that could have been
// played and saved; and a legal game built from the bytes, written in the ways the format
// allows, which must be accepted as it is, while the same text with one fault must not.
#include "board/Board.h"
#include "board/Outcome.h"
#include "record/SavedGame.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qubrixel::Board;
using qubrixel::SavedGame;

constexpr std::array<std::string_view, 6> kHeaderKeys = {
    "Mode=", "Name1=", "Level1=", "Name2=", "Level2=", "First="};
constexpr std::array<std::string_view, 3> kModes = {"Human vs Human", "Human vs Computer",
                                                    "Computer vs Computer"};

// Names the check's line in the crash report.
void Require(bool condition, int line = __builtin_LINE()) {
    if (!condition) {
        std::fprintf(stderr, "SavedGameFuzz.cpp:%d: check failed\n", line);
        std::abort();
    }
}

// The lines as the format has them: ended by CR LF, a lone CR or LF.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool Decided(const Board& board) {
    return qubrixel::LineWonBy(board, 1) != 0 || qubrixel::LineWonBy(board, 2) != 0 ||
           qubrixel::NoLineOpen(board);
}

// The results a game may end with, given its last position.
std::vector<std::string> FittingResults(const SavedGame& game, const Board& board) {
    for (const int player : {1, 2}) {
        if (qubrixel::LineWonBy(board, player) != 0) {
            return {game.names[static_cast<std::size_t>(player)] + " wins"};
        }
    }
    if (qubrixel::NoLineOpen(board)) {
        return {"Game Is A Draw"};
    }
    std::vector<std::string> results = {""};
    for (const std::size_t p : {1U, 2U}) {
        results.push_back(game.names[p] + " forfeits game");
        results.push_back(game.names[p] + " loses on time");
    }
    if (game.mode == 2) {
        results.emplace_back("Demo stopped");
    }
    return results;
}

bool Fits(const SavedGame& game, const Board& board) {
    const auto fitting = FittingResults(game, board);
    return std::find(fitting.begin(), fitting.end(), game.result) != fitting.end();
}

// Whatever the reader accepts: every header line once, before the moves; distinct cells
// 1..64, none after the game was decided; a result that fits the position, and nothing after
// it; names it could write back; and its own text reads back as the same game.
void CheckAccepted(std::string_view bytes, const SavedGame& game) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const auto lines = Lines(bytes);
    Require(!lines.empty() && lines[0] == "Qubrixel saved game 1");
    bool moved = false;
    bool ended = false;
    for (const std::string_view key : kHeaderKeys) {
        int count = 0;
        for (const std::string_view line : lines) {
            count += line.starts_with(key) ? 1 : 0;
        }
        Require(count == 1);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        Require(!ended);
        const bool header =
            std::any_of(kHeaderKeys.begin(), kHeaderKeys.end(),
                        [&](std::string_view key) { return line.starts_with(key); });
        Require(!(header && moved));
        moved = moved || line.starts_with("Move=");
        ended = line.starts_with("Result=");
    }
    Require(game.moves.size() <= 64 && game.mode >= 0 && game.mode <= 2 &&
            (game.firstPlayer == 1 || game.firstPlayer == 2));
    Board board;
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const int cell = game.moves[i];
        Require(cell >= 1 && cell <= 64 && board.IsEmpty(cell) && !Decided(board));
        board.Place(cell, game.PlayerOf(i));
    }
    Require(Fits(game, board));
    for (const std::size_t p : {1U, 2U}) {
        Require(qubrixel::SavableName(game.names[p]) && game.levels[p] >= 1 &&
                game.levels[p] <= 15);
    }
    const qubrixel::SavedGameRead again = qubrixel::ReadSavedGame(qubrixel::FormatSavedGame(game));
    Require(again.game && *again.game == game);
}

// The input's bytes, then a generator seeded from them, so a short input still makes a
// whole game.
class Source {
public:
    explicit Source(std::string_view bytes) : bytes_(bytes) {
        for (const char c : bytes) {
            state_ = (state_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        }
    }
    unsigned Next(unsigned below) {
        if (at_ < bytes_.size()) {
            return static_cast<unsigned char>(bytes_[at_++]) % below;
        }
        state_ ^= state_ << 13U;
        state_ ^= state_ >> 7U;
        state_ ^= state_ << 17U;
        return static_cast<unsigned>(state_ % below);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::uint64_t state_ = 0xCBF29CE484222325ULL;
};

constexpr std::size_t kLongestName = 255 - std::string_view(" forfeits game").size();

std::string Name(Source& source) {
    static constexpr std::array<std::string_view, 8> pieces = {
        "PLAYER #1", "A", " = ", "J\xC3\xBCrgen", "\xE2\x82\xAC", "\xF0\x9F\x8E\xB2", "x", ""};
    std::string name;
    const unsigned count = source.Next(4);
    for (unsigned i = 0; i < count; ++i) {
        name += pieces[source.Next(pieces.size())];
    }
    // As long as a name can be while its result still fits the 255 characters a text holds.
    if (source.Next(16) == 0) {
        name.append(kLongestName - std::min(name.size(), kLongestName), 'y');
    }
    return name;
}

struct Built {
    SavedGame game;
    Board board;
};

// A game as the program could have played it: the players take turns on empty cells until
// the game is decided or stops early; moves that would complete a line are mostly avoided, so
// many games run to a draw.
Built BuildGame(Source& source) {
    Built built;
    SavedGame& game = built.game;
    game.mode = static_cast<int>(source.Next(3));
    game.names = {"", Name(source), Name(source)};
    if (source.Next(8) == 0) {
        game.names[2] = game.names[1];
    }
    game.levels = {0, static_cast<int>(1 + source.Next(15)), static_cast<int>(1 + source.Next(15))};
    game.firstPlayer = static_cast<int>(1 + source.Next(2));
    const bool toTheEnd = source.Next(4) != 0;
    const unsigned length = source.Next(65);
    while (!Decided(built.board) && (toTheEnd || game.moves.size() < length)) {
        const int player = game.PlayerOf(game.moves.size());
        std::vector<int> quiet;
        std::vector<int> all;
        for (int cell = 1; cell <= 64; ++cell) {
            if (!built.board.IsEmpty(cell)) {
                continue;
            }
            all.push_back(cell);
            const auto& table = qubrixel::CellLinesTable();
            const auto c = static_cast<std::size_t>(cell);
            bool completes = false;
            for (int k = 0; k < table.CellLineCount[c]; ++k) {
                const auto line =
                    static_cast<std::size_t>(table.CellLines[c][static_cast<std::size_t>(k)]);
                completes =
                    completes || built.board.LineSum[line] == 3 * qubrixel::OwnerCode(player);
            }
            if (!completes) {
                quiet.push_back(cell);
            }
        }
        const auto& from = !quiet.empty() && source.Next(32) != 0 ? quiet : all;
        const int cell = from[source.Next(static_cast<unsigned>(from.size()))];
        built.board.Place(cell, player);
        game.moves.push_back(cell);
    }
    const auto fitting = FittingResults(game, built.board);
    game.result = fitting[source.Next(static_cast<unsigned>(fitting.size()))];
    return built;
}

struct Written {
    std::string text;
    std::size_t resultAt = std::string::npos; // where the Result line begins
    std::size_t movesEnd = 0;                 // where the moves' lines end
    std::vector<std::size_t> headerAt;        // where each header line begins
    std::string end;
};

// The game in any form the format allows: any line end, a byte-order mark, blank lines, the
// header lines in any order.
Written Write(const SavedGame& game, Source& source) {
    static constexpr std::array<std::string_view, 3> ends = {"\r\n", "\n", "\r"};
    Written w;
    w.end = ends[source.Next(3)];
    if (source.Next(8) == 0) {
        w.text += "\xEF\xBB\xBF";
    }
    w.text += "Qubrixel saved game 1" + w.end;
    std::vector<std::string> header = {"Mode=" +
                                           std::string(kModes[static_cast<std::size_t>(game.mode)]),
                                       "Name1=" + game.names[1],
                                       "Level1=" + std::to_string(game.levels[1]),
                                       "Name2=" + game.names[2],
                                       "Level2=" + std::to_string(game.levels[2]),
                                       "First=" + std::to_string(game.firstPlayer)};
    for (std::size_t i = header.size(); i > 1; --i) {
        std::swap(header[i - 1], header[source.Next(static_cast<unsigned>(i))]);
    }
    const auto blank = [&] {
        if (source.Next(16) == 0) {
            w.text += w.end;
        }
    };
    for (const std::string& line : header) {
        blank();
        w.headerAt.push_back(w.text.size());
        w.text += line + w.end;
    }
    for (const int cell : game.moves) {
        blank();
        w.text += "Move=" + std::to_string(cell) + w.end;
    }
    w.movesEnd = w.text.size();
    if (!game.result.empty()) {
        blank();
        w.resultAt = w.text.size();
        w.text += "Result=" + game.result;
        if (source.Next(4) != 0) {
            w.text += w.end; // the last line may go unended
        }
    }
    return w;
}

bool Refused(const std::string& text) {
    return !qubrixel::ReadSavedGame(text).game.has_value();
}

void CheckLegalGame(std::string_view bytes) {
    Source source(bytes);
    const Built built = BuildGame(source);
    const SavedGame& game = built.game;
    const Written w = Write(game, source);

    const qubrixel::SavedGameRead read = qubrixel::ReadSavedGame(w.text);
    Require(read.game && *read.game == game);

    // One fault each: a header line left out; a line after the result; a move after the end
    // of a decided game; a result the position contradicts, or none for a decided game.
    std::string missing = w.text;
    const std::size_t drop = w.headerAt[source.Next(6)];
    missing.erase(drop, missing.find_first_of("\r\n", drop) + w.end.size() - drop);
    Require(Refused(missing));

    if (w.resultAt != std::string::npos) {
        std::string after = w.text;
        if (!after.ends_with(w.end)) {
            after += w.end;
        }
        static constexpr std::array<std::string_view, 3> extra = {"Move=", "Name1=Z", "Result="};
        std::string line(extra[source.Next(3)]);
        if (line == "Move=") {
            int cell = 1;
            while (cell < 64 && !built.board.IsEmpty(cell)) {
                ++cell;
            }
            line += std::to_string(cell);
        }
        Require(Refused(after + line + w.end));
    }

    if (Decided(built.board) && game.moves.size() < 64) {
        int cell = 1 + static_cast<int>(source.Next(64));
        while (!built.board.IsEmpty(cell)) {
            cell = cell % 64 + 1;
        }
        std::string moved = w.text;
        moved.insert(w.movesEnd, "Move=" + std::to_string(cell) + w.end);
        Require(Refused(moved));
        Require(Refused(w.text.substr(0, w.movesEnd)));
    }

    std::vector<std::string> wrong = {"Game Is A Draw",
                                      "Demo stopped",
                                      game.names[1] + " wins",
                                      game.names[2] + " wins",
                                      game.names[1] + " forfeits game",
                                      game.names[2] + " loses on time",
                                      "anything"};
    const auto fitting = FittingResults(game, built.board);
    std::erase_if(wrong, [&](const std::string& r) {
        return std::find(fitting.begin(), fitting.end(), r) != fitting.end();
    });
    if (!wrong.empty()) {
        const std::string bad = wrong[source.Next(static_cast<unsigned>(wrong.size()))];
        Require(Refused(w.text.substr(0, w.movesEnd) + "Result=" + bad + w.end));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qubrixel::SavedGameRead read = qubrixel::ReadSavedGame(bytes);
    if (read.game) {
        CheckAccepted(bytes, *read.game);
    } else {
        // A refusal names a line of the text (0: the whole file) and a reason.
        const auto lines = static_cast<int>(Lines(bytes).size());
        Require(!read.error.reason.empty() && read.error.line >= 0 &&
                read.error.line <= std::max(lines, 1));
    }
    CheckLegalGame(bytes);
    return 0;
}
