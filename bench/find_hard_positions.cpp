// SPDX-License-Identifier: MIT
// Looks for positions on which the plain computer player works hardest at level 15:
// eight marks a side, player 1 to move, no line of three and no forced win found to the
// searched depths, so every search runs to its end. Starts from seeded self-play and
// moves one mark at a time while the plain search's call count grows.
//
//   find_hard_positions [seed] [climbs] [steps] [confirm|-] [start board] [heat]
//   prints "calls board" lines, with confirm first the reference's own count of calls; a start
//   board replaces self-play, heat (1.5) is the first temperature of the annealing.

#include "board/BoardText.h"
#include "computer/ChooseMove.h"
#include "computer/Finders.h"
#include "platform/Random.h"
#include "reference/ReferencePlayer.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace qubrixel;

bool HasThree(const Board& b) {
    for (int line = 1; line <= LineCount; ++line) {
        if (b.LineSum[line] == 3 || b.LineSum[line] == 30 || b.LineSum[line] == 4 ||
            b.LineSum[line] == 40) {
            return true;
        }
    }
    return false;
}

using Mask = std::uint64_t;

struct Key {
    Mask me, opp;
    int depth;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<Mask>()(k.me * 31 + k.opp) ^ static_cast<std::size_t>(k.depth);
    }
};

const std::array<Mask, LineCount>& LineMasks() {
    static const auto masks = [] {
        std::array<Mask, LineCount> m{};
        for (int line = 1; line <= LineCount; ++line) {
            for (const auto cell : LineCells[line]) {
                m[line - 1] |= Mask{1} << (cell - 1);
            }
        }
        return m;
    }();
    return masks;
}

// Calls the plain SearchForcedWin(depth) makes from this position when it finds nothing
// (then it tries every pair at every level).
std::int64_t TreeSize(Mask me, Mask opp, int depth,
                      std::unordered_map<Key, std::int64_t, KeyHash>& memo) {
    if (depth == 2) {
        return 1;
    }
    if (const auto it = memo.find({me, opp, depth}); it != memo.end()) {
        return it->second;
    }
    const Mask empty = ~(me | opp);
    Mask barred = 0;
    for (const Mask l : LineMasks()) {
        if ((l & me) == 0 && std::popcount(l & opp) == 2) {
            barred |= l & empty;
        }
    }
    std::int64_t calls = 1;
    for (const Mask l : LineMasks()) {
        if ((l & opp) != 0 || std::popcount(l & me) != 2) {
            continue;
        }
        const Mask e = l & empty;
        const int a = std::countr_zero(e);
        const int b = 63 - std::countl_zero(e);
        for (const auto& [mine, reply] : {std::pair{a, b}, std::pair{b, a}}) {
            if ((barred >> reply & 1) == 0) {
                calls += TreeSize(me | Mask{1} << mine, opp | Mask{1} << reply, depth - 1, memo);
            }
        }
    }
    memo[{me, opp, depth}] = calls;
    return calls;
}

Mask Marks(const Board& b, std::int16_t code) {
    Mask m = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (b.CellOwner[cell] == code) {
            m |= Mask{1} << (cell - 1);
        }
    }
    return m;
}

// The plain search's calls for a level-15 move of player 1, or -1 when a search finds a
// win (the move is then decided early).
std::int64_t Cost(const Board& board) {
    for (int depth = 2; depth <= 8; ++depth) {
        if (RunFinder(board, 1, static_cast<Finder>(static_cast<int>(Finder::WinIn2) + depth - 2))
                .found ||
            (depth <= 5 &&
             RunFinder(board, 1,
                       static_cast<Finder>(static_cast<int>(Finder::BlockWinIn2) + depth - 2))
                 .found)) {
            return -1;
        }
    }
    std::unordered_map<Key, std::int64_t, KeyHash> memo;
    const Mask p1 = Marks(board, OwnerPlayer1);
    const Mask p2 = Marks(board, OwnerPlayer2);
    std::int64_t calls = 0;
    for (int depth = 2; depth <= 8; ++depth) {
        calls += TreeSize(p1, p2, depth, memo);
    }
    for (int depth = 2; depth <= 5; ++depth) {
        calls += TreeSize(p2, p1, depth, memo);
    }
    return calls;
}

// Moves the mark on source to the empty cell to.
void MoveMark(Board& board, int source, int to) {
    const int player = board.CellOwner[source] == OwnerPlayer1 ? 1 : 2;
    board.TakeBack(source);
    board.Place(to, player);
}

// The cost of a position the climb may take, or -1 for one it must not (a line of three).
std::int64_t CostOfCandidate(const Board& board) {
    return HasThree(board) ? -1 : Cost(board);
}

// Seeded self-play at random levels up to 16 marks; nothing when a line of three comes
// first.
std::optional<Board> SelfPlay(Random& random, std::mt19937& pick) {
    Board b;
    const int levels[2] = {static_cast<int>(pick() % 15) + 1, static_cast<int>(pick() % 15) + 1};
    for (int move = 0; move < 16; ++move) {
        const int player = move % 2 + 1;
        b.Place(ChooseComputerMove(b, player, levels[player - 1], random, {}), player);
        if (HasThree(b)) {
            return std::nullopt;
        }
    }
    return b;
}

} // namespace

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1;
    const int climbs = argc > 2 ? std::atoi(argv[2]) : 20;
    const int steps = argc > 3 ? std::atoi(argv[3]) : 300;
    const bool confirm = argc > 4 && std::string(argv[4]) == "confirm";
    const std::optional<Board> from = argc > 5 ? ParseBoard(argv[5]) : std::nullopt;
    const double heat = argc > 6 ? std::atof(argv[6]) : 1.5;
    std::mt19937 pick(seed);
    Random random(seed);
    for (int climb = 0; climb < climbs; ++climb) {
        const auto start = from ? from : SelfPlay(random, pick);
        std::int64_t bestCost = start ? Cost(*start) : -1;
        if (bestCost < 0) {
            --climb;
            continue;
        }
        Board best = *start;
        // Annealing on the logarithm of the count: worse positions are taken now and then
        // early on, so the climb leaves local peaks.
        Board current = best;
        double currentLog = std::log(static_cast<double>(bestCost) + 1);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int step = 0; step < steps; ++step) {
            const double temperature = heat * (1.0 - static_cast<double>(step) / steps) + 0.01;
            Board next = current;
            int source = 0;
            int to = 0;
            do {
                source = static_cast<int>(pick() % 64) + 1;
            } while (next.IsEmpty(source));
            do {
                to = static_cast<int>(pick() % 64) + 1;
            } while (!next.IsEmpty(to));
            MoveMark(next, source, to);
            const std::int64_t cost = CostOfCandidate(next);
            if (cost < 0) {
                continue;
            }
            const double nextLog = std::log(static_cast<double>(cost) + 1);
            if (nextLog >= currentLog ||
                unit(pick) < std::exp((nextLog - currentLog) / temperature)) {
                current = next;
                currentLog = nextLog;
            }
            if (cost > bestCost) {
                best = next;
                bestCost = cost;
            }
        }
        // Then steepest ascent: every move of one mark, the best taken, until none helps.
        for (bool better = true; better;) {
            better = false;
            const Board start_ = best;
            for (int source = 1; source <= CellCount; ++source) {
                if (start_.IsEmpty(source)) {
                    continue;
                }
                for (int to = 1; to <= CellCount; ++to) {
                    if (!start_.IsEmpty(to)) {
                        continue;
                    }
                    Board next = start_;
                    MoveMark(next, source, to);
                    const std::int64_t cost = CostOfCandidate(next);
                    if (cost > bestCost) {
                        best = next;
                        bestCost = cost;
                        better = true;
                    }
                }
            }
        }
        if (confirm) {
            Random any;
            std::int64_t calls = 0;
            reference::ChooseComputerMove(best, 1, 15, any, {}, &calls);
            std::cout << calls << ' ';
        }
        std::cout << bestCost << ' ' << FormatBoard(best) << std::endl;
    }
    return 0;
}
