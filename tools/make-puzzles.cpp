// SPDX-License-Identifier: MIT
// qubrixel-make-puzzles [--per-level N] [--levels K] [--games G] OUTPUT: plays the computer
// against itself at several skill levels from fixed seeds and keeps the positions in which
// the side to move wins by forcing threats, by exactly k of its moves and none shorter, for
// k = 1..K, N of each (the first found), one of a level per game, none the image of another
// under the cube's symmetries. The same arguments give the same file.

#include "board/Outcome.h"
#include "computer/ChooseMove.h"
#include "platform/Random.h"
#include "puzzle/PuzzleCheck.h"
#include "puzzle/PuzzleFile.h"
#include "solver/Masks.h"
#include "solver/Symmetry.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace qubrixel;

// A generous cap for finding, the checker's own for the length: what the cap cuts short is
// skipped, so every kept position is one the checker settles.
constexpr std::int64_t FindNodeCap = 200'000;

int Usage(const std::string& problem) {
    std::cerr << "qubrixel-make-puzzles: " << problem << "\n"
              << "usage: qubrixel-make-puzzles [--per-level N] [--levels K] [--games G] OUTPUT\n";
    return 2;
}

std::optional<int> Number(std::string_view text, int max) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > max) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return text.empty() || value < 1 || value > max ? std::nullopt : std::optional<int>(value);
}

std::uint64_t KeyOf(const Board& board, int toMove) {
    const solver::BoardMasks m = solver::MasksOf(board);
    const solver::Mask mine = toMove == 2 ? m.player2 : m.player1;
    const solver::Mask theirs = toMove == 2 ? m.player1 : m.player2;
    const solver::CanonicalForm c = solver::Canonicalize(mine, theirs);
    return solver::CanonicalKey(c.first, c.second);
}

} // namespace

int main(int argc, char** argv) {
    int perLevel = 60;
    int levels = 7;
    int maxGames = 20000;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--per-level" || arg == "--levels" || arg == "--games") && i + 1 < argc) {
            const auto value = Number(argv[++i], arg == "--levels" ? MaxPuzzleLevel : 1'000'000);
            if (!value) {
                return Usage("bad number after " + std::string(arg));
            }
            (arg == "--per-level" ? perLevel : arg == "--levels" ? levels : maxGames) = *value;
        } else if (output.empty() && !arg.starts_with("--")) {
            output = arg;
        } else {
            return Usage("unexpected argument \"" + std::string(arg) + "\"");
        }
    }
    if (output.empty()) {
        return Usage("the output file is needed");
    }

    // The weaker levels let forced wins arise and stand; the stronger ones make them long.
    const std::vector<int> skills = {1, 2, 3, 4, 5, 6, 8, 10};
    std::map<int, std::vector<Puzzle>> found;
    std::set<std::uint64_t> seen;
    const auto done = [&] {
        for (int k = 1; k <= levels; ++k) {
            if (found[k].size() < static_cast<std::size_t>(perLevel)) {
                return false;
            }
        }
        return true;
    };
    int games = 0;
    for (; games < maxGames && !done(); ++games) {
        Random random(static_cast<std::uint64_t>(games) + 1);
        const int n = static_cast<int>(skills.size());
        const int skill[3] = {0, skills[static_cast<std::size_t>(games % n)],
                              skills[static_cast<std::size_t>(games / n % n)]};
        int toMove = 1 + games / (n * n) % 2;
        Board board;
        std::set<int> levelsOfGame;
        for (int moves = 0; moves < CellCount; ++moves) {
            const ThreatLength length = ShortestThreatWin(board, toMove, FindNodeCap);
            const int k = length.threats;
            if (length.settled && k >= 1 && k <= levels && !levelsOfGame.contains(k) &&
                found[k].size() < static_cast<std::size_t>(perLevel)) {
                const Puzzle puzzle{board, toMove, k};
                if (seen.insert(KeyOf(board, toMove)).second && PuzzleFault(puzzle).empty()) {
                    found[k].push_back(puzzle);
                    levelsOfGame.insert(k);
                }
            }
            const int cell = ChooseComputerMove(board, toMove, skill[toMove], random, {});
            board.Place(cell, toMove);
            if (LineWonBy(board, toMove) != 0 || NoLineOpen(board)) {
                break;
            }
            toMove = 3 - toMove;
        }
        if ((games + 1) % 200 == 0) {
            std::cerr << games + 1 << " games:";
            for (int k = 1; k <= levels; ++k) {
                std::cerr << ' ' << found[k].size();
            }
            std::cerr << '\n';
        }
    }
    std::vector<Puzzle> all;
    bool short_ = false;
    for (int k = 1; k <= levels; ++k) {
        short_ = short_ || found[k].size() < static_cast<std::size_t>(perLevel);
        all.insert(all.end(), found[k].begin(), found[k].end());
    }
    std::ofstream out(output, std::ios::binary);
    out << FormatPuzzleFile(all, "made by qubrixel-make-puzzles --per-level " +
                                     std::to_string(perLevel) + " --levels " +
                                     std::to_string(levels) + " from " + std::to_string(games) +
                                     " games of the computer against itself");
    if (!out.flush()) {
        std::cerr << "qubrixel-make-puzzles: cannot write " << output << '\n';
        return 1;
    }
    if (short_) {
        std::cerr << "qubrixel-make-puzzles: fewer than " << perLevel
                  << " puzzles of some level after " << games << " games\n";
        return 1;
    }
    return 0;
}
