// SPDX-License-Identifier: MIT
#include "analysis/TurningPoints.h"

#include <gtest/gtest.h>

#include <atomic>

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

// Games whose turning point is known, analysed with the budget the window uses: a budget too
// small to settle these positions fails here. The moves before the first line of three are
// beyond any budget and stay unsettled.
TEST(TurningPoints, FindTheKnownTurningPointsOfShortGames) {
    struct Case {
        const char* what;
        std::vector<int> moves;
        std::size_t from; // the first move (counted from 1) of `verdicts`
        std::vector<std::string> verdicts;
    };
    const Case cases[] = {
        // ANN holds 1 2 3 (04 wins) and BOB 17 18 19 (20 wins): BOB's 19 ignores ANN's three
        // in a line, ANN misses her win in one and BOB wins next.
        {"a move that ignores a three, then a missed win in one while the opponent holds one",
         {1, 17, 2, 18, 3, 19, 64, 20},
         6,
         {"gave ANN a forced win", "let the win slip (04 won by force)", "kept the win"}},
        // After move 8 ANN wins in two threats (09 threatens 13; after the block 11 threatens
        // 12 and 16), while BOB's 49 would threaten 52 and 61 at once. ANN plays 64 instead
        // and BOB takes his double threat.
        {"a missed forced win in two threats",
         {1, 50, 5, 51, 10, 53, 6, 57, 64, 49, 52, 61},
         6,
         {"gave ANN a forced win", "kept the win", "ANN already had a forced win",
          "let the win slip (09 won by force)", "kept the win", "BOB already had a forced win",
          "kept the win"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> texts = Texts(GameOf(c.moves));
        ASSERT_EQ(texts.size(), c.moves.size());
        for (std::size_t i = 0; i + 1 < c.from; ++i) {
            EXPECT_EQ(texts[i], "unsettled") << "move " << i + 1;
        }
        EXPECT_EQ(
            std::vector<std::string>(texts.begin() + static_cast<long>(c.from) - 1, texts.end()),
            c.verdicts);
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
