// SPDX-License-Identifier: MIT
// The puzzle file's reader over any bytes: the file beside the program can be anything.
#include "board/Outcome.h"
#include "puzzle/PuzzleFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qubrixel::PuzzleFileRead read = qubrixel::ReadPuzzleFile(bytes);
    if (!read.puzzles) {
        if (read.error.reason.empty() || read.error.line < 0) {
            std::abort();
        }
        return 0;
    }
    // What is accepted is a position some game reaches, with a level in range, and its text
    // reads back as the same set.
    if (read.puzzles->empty()) {
        std::abort();
    }
    for (const qubrixel::Puzzle& p : *read.puzzles) {
        if (!qubrixel::LegalPuzzlePosition(p.board, p.toMove) || p.level < 1 ||
            p.level > qubrixel::MaxPuzzleLevel || !p.board.SumsConsistent()) {
            std::abort();
        }
    }
    const auto again = qubrixel::ReadPuzzleFile(qubrixel::FormatPuzzleFile(*read.puzzles));
    if (!again.puzzles || *again.puzzles != *read.puzzles) {
        std::abort();
    }
    return 0;
}
