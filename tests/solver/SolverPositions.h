// SPDX-License-Identifier: MIT
// Small positions whose value is known, player 1 to move in each.
#pragma once

#include "board/Board.h"
#include "board/BoardText.h"

#include <string>

namespace qubrixel::solver {

// Board text with marks at the cells listed for each player.
inline std::string BoardWith(std::initializer_list<int> player1,
                             std::initializer_list<int> player2) {
    std::string text(64, '.');
    for (const int c : player1) {
        text[c - 1] = '1';
    }
    for (const int c : player2) {
        text[c - 1] = '2';
    }
    return text;
}

inline Board BoardOf(const std::string& text) {
    return ParseBoard(text).value();
}

// 1, 2, 3 of line 1: cell 4 wins at once.
inline const std::string ImmediateWin = BoardWith({1, 2, 3}, {17, 40, 64});
// Cell 1 makes three on line 1 (1 2 3 _) and on line 2 (1 5 9 _): two threats at once.
inline const std::string DoubleThreat = BoardWith({2, 3, 5, 9}, {17, 40, 60, 64});
// The same, but player 2 has 17 33 49 on line 4: blocking at 1 is forced and makes the double
// threat.
inline const std::string BlockMakesDoubleThreat = BoardWith({2, 3, 5, 9}, {17, 33, 49, 64});
// The same double threat, but player 2 threatens 64 (61 62 63): the forced block at 64
// threatens nothing, so there is no threat sequence.
inline const std::string DefenderThreeFirst = BoardWith({2, 3, 5, 9}, {61, 62, 63, 40});
// A win by three threats and none shorter, found by a search over random positions.
inline const std::string ThreeThreats =
    "2...1........2......1.1...2..........................1.......2..";
// Proven no forced win for player 1, by the proof search (a random middle game).
inline const std::string NoForcedWin =
    "11....22...1..1.....2212.....2.1..2..1...22.1..2..2...1...1..1..";

} // namespace qubrixel::solver
