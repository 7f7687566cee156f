// SPDX-License-Identifier: MIT
#include "analysis/TurningPoints.h"

#include "board/Board.h"
#include "solver/Masks.h"
#include "solver/PerfectMove.h"
#include "solver/ThreatSearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace qubrixel::analysis {
namespace {

SavedGame GameOf(std::vector<int> moves) {
    SavedGame game;
    game.mode = 0;
    game.names = {"", "ANN", "BOB"};
    game.moves = std::move(moves);
    return game;
}

std::vector<std::string> Texts(const SavedGame& game) {
    const std::atomic<bool> cancel{false};
    std::vector<std::string> texts;
    std::size_t heard = 0;
    const auto verdicts =
        AnalyseGame(game, DefaultAnalysisLimits(), cancel, [&](std::size_t index, const auto& v) {
            EXPECT_EQ(index, heard++) << "one report per move, in order";
            texts.push_back(VerdictText(v, game, index));
        });
    EXPECT_TRUE(verdicts.has_value());
    EXPECT_EQ(heard, game.moves.size());
    return texts;
}

// What one verdict says of the next, whatever the solver settles: a kept win leaves the other
// side lost, which no verdict but "already had" may follow; a win given or kept must be
// followed by the winner keeping it, letting it slip or an unsettled move.
void ExpectConsistent(const SavedGame& game, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::string& now = texts[i];
        const std::string& next = texts[i + 1];
        const std::string nextMover = game.names[static_cast<std::size_t>(game.PlayerOf(i + 1))];
        if (now == "kept the win") {
            EXPECT_EQ(next, game.names[static_cast<std::size_t>(game.PlayerOf(i))] +
                                " already had a forced win")
                << "move " << i + 2;
        }
        if (now.starts_with("gave ") || now.ends_with(" already had a forced win")) {
            EXPECT_TRUE(next == "kept the win" || next.starts_with("let the win slip (") ||
                        next == "unsettled")
                << "move " << i + 2 << ": " << next;
        }
        if (next.ends_with(" already had a forced win")) {
            EXPECT_EQ(now, "kept the win") << "move " << i + 2;
            EXPECT_FALSE(next.starts_with(nextMover)) << "the mover's opponent is named";
        }
    }
}

// Whether the move makes one line of three for `player`, after whose block the threat search
// still finds a win: the first move of a win by threats.
bool StartsThreatWin(const SavedGame& game, std::size_t moves, int cell) {
    Board board;
    for (std::size_t i = 0; i < moves; ++i) {
        board.Place(game.moves[i], game.PlayerOf(i));
    }
    const int player = game.PlayerOf(moves);
    board.Place(cell, player);
    const solver::BoardMasks m = solver::MasksOf(board);
    const solver::Mask mine = player == 1 ? m.player1 : m.player2;
    const solver::Mask theirs = player == 1 ? m.player2 : m.player1;
    const solver::Mask threats = solver::CompletingCells(mine, theirs);
    if (!solver::ExactlyOne(threats)) {
        return false;
    }
    board.Place(solver::LowestCell(threats), 3 - player);
    return solver::FindThreatWin(board, player, {}).win.has_value();
}

// Games whose turning point is known, analysed with the budget the window uses: a budget too
// small to settle these positions fails here. What the solver makes of the opening moves, far
// from any line of three, depends on how far it sees, so only the turning points are fixed.
TEST(TurningPoints, FindTheKnownTurningPointsOfShortGames) {
    // ANN holds 1 2 3 (04 wins) and BOB 17 18 19 (20 wins): BOB's 19 ignores ANN's three in
    // a line, ANN misses her win in one and BOB wins next.
    {
        const SavedGame game = GameOf({1, 17, 2, 18, 3, 19, 64, 20});
        const std::vector<std::string> texts = Texts(game);
        ASSERT_EQ(texts.size(), 8U);
        // Unless the solver shows that ANN was winning before it, the ignored three gave it.
        EXPECT_TRUE(texts[5] == "gave ANN a forced win" ||
                    (texts[5] == "ANN already had a forced win" && texts[4] == "kept the win"))
            << texts[5];
        EXPECT_EQ(texts[6], "let the win slip (04 won by force)");
        EXPECT_EQ(texts[7], "kept the win");
        ExpectConsistent(game, texts);
    }
    // After move 8 ANN wins in two threats (09 threatens 13; after the block 11 threatens 12
    // and 16), while BOB's 49 would threaten 52 and 61 at once. ANN plays 64 instead and BOB
    // takes his double threat.
    {
        const SavedGame game = GameOf({1, 50, 5, 51, 10, 53, 6, 57, 64, 49, 52, 61});
        const std::vector<std::string> texts = Texts(game);
        ASSERT_EQ(texts.size(), 12U);
        const std::string slip = "let the win slip (";
        ASSERT_TRUE(texts[8].starts_with(slip)) << texts[8];
        EXPECT_EQ(texts[8].substr(slip.size() + 2), " won by force)");
        const int cell = std::stoi(texts[8].substr(slip.size(), 2));
        EXPECT_TRUE(StartsThreatWin(game, 8, cell)) << "the win named: " << cell;
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 9, texts.end()),
                  (std::vector<std::string>{"kept the win", "BOB already had a forced win",
                                            "kept the win"}));
        ExpectConsistent(game, texts);
    }
}

TEST(TurningPoints, TheOpponentIsNamedByWhoOpenedAndEachVerdictHasItsMark) {
    SavedGame game = GameOf({1, 17, 2, 18, 3, 19});
    EXPECT_EQ(VerdictText({VerdictKind::GaveWin, 0}, game, 5), "gave ANN a forced win");
    game.firstPlayer = 2; // BOB opens: the sixth move is ANN's
    EXPECT_EQ(VerdictText({VerdictKind::GaveWin, 0}, game, 5), "gave BOB a forced win");
    EXPECT_EQ(VerdictText({VerdictKind::AlreadyLost, 0}, game, 4), "ANN already had a forced win");
    EXPECT_EQ(VerdictText({VerdictKind::NoWin, 0}, game, 0), "no forced win either way");
    EXPECT_EQ(VerdictText({VerdictKind::Unsettled, 0}, game, 0), "unsettled");
    EXPECT_EQ(VerdictMark(VerdictKind::KeptWin), "!");
    EXPECT_EQ(VerdictMark(VerdictKind::LetWinSlip), "?");
    EXPECT_EQ(VerdictMark(VerdictKind::GaveWin), "??");
    EXPECT_EQ(VerdictMark(VerdictKind::Unsettled), "~");
    EXPECT_EQ(VerdictMark(VerdictKind::NoWin), "");
}

// A game lost to the perfect opener: its win held from the first move, so no later move of the
// other side "gave" it; once a defender move was blamed where the search ran out of budget.
TEST(TurningPoints, AGameLostToThePerfectOpenerBlamesNoMoveOfTheLoser) {
    std::ifstream in(QUBRIXEL_BOOK_FILE, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const solver::BookParse parsed = solver::ParseBook(bytes);
    ASSERT_TRUE(parsed.book.has_value()) << parsed.error;

    // ANN plays the strategy; BOB blocks every three, else takes the cell on most open lines.
    SavedGame game = GameOf({});
    std::array<solver::Mask, 3> marks{};
    while (!solver::HasFourInLine(marks[1])) {
        const int mover = game.PlayerOf(game.moves.size());
        int cell = 0;
        if (mover == 1) {
            const auto choice = solver::PerfectMoveOnMasks(
                &*parsed.book, parsed.book->LeafNodeCap(), marks[1], marks[2]);
            ASSERT_TRUE(choice.has_value()) << "move " << game.moves.size() + 1;
            cell = choice->cell;
        } else if (const solver::Mask threes = solver::CompletingCells(marks[1], marks[2])) {
            cell = solver::LowestCell(threes);
        } else {
            int best = -1;
            for (solver::Mask open = ~(marks[1] | marks[2]); open != 0; open &= open - 1) {
                const int c = solver::LowestCell(open);
                int lines = 0;
                for (const solver::Mask line : solver::LineMasks()) {
                    lines += (line & solver::CellBit(c)) != 0 && (line & marks[1]) == 0;
                }
                if (lines > best) {
                    best = lines;
                    cell = c;
                }
            }
        }
        ASSERT_NE(cell, 0);
        marks[static_cast<std::size_t>(mover)] |= solver::CellBit(cell);
        game.moves.push_back(cell);
        ASSERT_LE(game.moves.size(), 64U);
    }

    AnalysisLimits limits = DefaultAnalysisLimits();
    limits.book = &*parsed.book;
    const std::atomic<bool> cancel{false};
    const auto verdicts = AnalyseGame(game, limits, cancel);
    ASSERT_TRUE(verdicts.has_value());
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        EXPECT_EQ(VerdictText((*verdicts)[i], game, i),
                  game.PlayerOf(i) == 1 ? "kept the win" : "ANN already had a forced win")
            << "move " << i + 1 << " (" << game.moves[i] << ")";
    }
}

TEST(TurningPoints, ACancelStopsTheAnalysisWithinAPositionsWork) {
    const SavedGame game = GameOf({1, 17, 2, 18, 3, 19, 64, 20});
    AnalysisLimits limits = DefaultAnalysisLimits();
    limits.workPerPosition = 20000; // the stop does not depend on it
    std::atomic<bool> cancel{true};
    std::size_t heard = 0;
    const auto count = [&](std::size_t, const MoveVerdict&) { ++heard; };
    EXPECT_FALSE(AnalyseGame(game, limits, cancel, count).has_value());
    EXPECT_EQ(heard, 0U);

    // Cancelled after the first verdict: nothing more is reported.
    cancel = false;
    const auto stopAtFirst = [&](std::size_t, const MoveVerdict&) {
        ++heard;
        cancel = true;
    };
    EXPECT_FALSE(AnalyseGame(game, limits, cancel, stopAtFirst).has_value());
    EXPECT_EQ(heard, 1U);
}

} // namespace
} // namespace qubrixel::analysis
