// SPDX-License-Identifier: MIT
// The saved-game reader over any bytes: a saved game is whatever file the user opens.
#include "board/Board.h"
#include "record/SavedGame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qubrixel::SavedGameRead read = qubrixel::ReadSavedGame(bytes);
    if (!read.game) {
        // A refusal names a line of the text (0: the whole file) and a reason.
        const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        if (read.error.reason.empty() || read.error.line < 0 || read.error.line > lines) {
            std::abort();
        }
        return 0;
    }
    const qubrixel::SavedGame& game = *read.game;
    // What is accepted is a game that could have been played: distinct cells 1..64, at most
    // 64 of them, none after a won line.
    if (game.moves.size() > 64 || game.mode < 0 || game.mode > 2 ||
        (game.firstPlayer != 1 && game.firstPlayer != 2)) {
        std::abort();
    }
    qubrixel::Board board;
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const int cell = game.moves[i];
        if (cell < 1 || cell > 64 || !board.IsEmpty(cell)) {
            std::abort();
        }
        for (int line = 1; line <= qubrixel::LineCount; ++line) {
            const int sum = board.LineSum[static_cast<std::size_t>(line)];
            if (sum == 4 || sum == 40) {
                std::abort();
            }
        }
        board.Place(cell, game.PlayerOf(i));
    }
    // Its text reads back as the same game.
    const qubrixel::SavedGameRead again = qubrixel::ReadSavedGame(qubrixel::FormatSavedGame(game));
    if (!again.game || !(*again.game == game)) {
        std::abort();
    }
    return 0;
}
