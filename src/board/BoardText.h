// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"

#include <optional>
#include <string>
#include <string_view>

namespace qubrixel {

// A position as 64 characters, cell 1 first: "." empty, "1" and "2" the players' marks.
// Anything else, or another length, is no board.
std::optional<Board> ParseBoard(std::string_view text);
std::string FormatBoard(const Board& board);

// A cell as the move panels show it and as it is typed: two digits, "05", "22".
std::string CellDigits(int cell);

} // namespace qubrixel
