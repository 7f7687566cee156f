// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardText.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qubrixel::testing {

inline Board At(std::string_view text) {
    const auto board = ParseBoard(text);
    EXPECT_TRUE(board.has_value()) << "bad board text: " << text;
    return board.value_or(Board{});
}

// Places marks of one player, cells given by number.
inline Board With(std::initializer_list<int> player1, std::initializer_list<int> player2 = {}) {
    Board board;
    for (const int cell : player1) {
        board.Place(cell, 1);
    }
    for (const int cell : player2) {
        board.Place(cell, 2);
    }
    return board;
}

// Hands out the given reals in order, then `rest` forever, and counts the draws.
struct ScriptedReals {
    std::vector<double> reals;
    double rest = 0.0;
    std::size_t draws = 0;

    void Install(Random& random) {
        random.ScriptForTesting([this] {
            const double r = draws < reals.size() ? reals[draws] : rest;
            ++draws;
            return r;
        });
    }
};

// Collects what the choice tells the trace.
struct TraceLog {
    std::vector<std::string> lines;
    auto Fn() {
        return [this](const std::string& text) { lines.push_back(text); };
    }
};

} // namespace qubrixel::testing
