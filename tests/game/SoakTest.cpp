// SPDX-License-Identifier: MIT
// Many demonstration games through the real game flow and the real move choice, run
// synchronously in virtual time so every run is the same. QUBRIXEL_SOAK_GAMES=N plays N.
#include "game/ComputerTurn.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace qubrixel {
namespace {

using testing::GameRig;

int SoakGames() {
    if (const char* text = std::getenv("QUBRIXEL_SOAK_GAMES")) {
        const int n = std::atoi(text);
        if (n > 0) {
            return n;
        }
    }
    return 225;
}

TEST(Soak, DemonstrationGamesAtEveryLevelStayConsistentAndEndInAWinOrADraw) {
    const int games = SoakGames();
    GameRig rig;
    rig.Param(ComputerVsComputer, "DELAYMOVES", "0");
    rig.Param(ComputerVsComputer, "DELAYGAMES", "0");
    rig.SelectMode(ComputerVsComputer);
    auto& mode = rig.game.ContextForTests().modes[ComputerVsComputer];

    // Game g (from 0) pairs level 1 + g mod 15 with level 15 - (g + g / 15) mod 15, so 225
    // games meet every pair of levels once.
    int started = 0;
    rig.windows.onClearTrace = [&] {
        mode.SkillLevel[1] = static_cast<std::int16_t>(1 + started % 15);
        mode.SkillLevel[2] = static_cast<std::int16_t>(15 - (started + started / 15) % 15);
        ++started;
    };

    const MoveChooser real = RealMoveChooser(rig.random);
    long moves = 0;
    int faults = 0;
    std::set<std::pair<int, int>> levelsPlayed; // player, level
    rig.game.SetMoveChooser({[&](Board& board, int player, int level, const auto& trace,
                                 const std::atomic<bool>& cancel) {
                                 const Board& live = rig.game.CurrentBoard();
                                 if (!live.SumsConsistent() || !(board == live)) {
                                     ++faults;
                                     ADD_FAILURE() << "before move " << moves + 1 << ": "
                                                   << FormatBoard(live);
                                 }
                                 levelsPlayed.emplace(player, level);
                                 const Board before = board;
                                 const int cell = real.choose(board, player, level, trace, cancel);
                                 if (!(board == before) || !(live == before)) {
                                     ++faults;
                                     ADD_FAILURE()
                                         << "the choice changed the board at move " << moves + 1;
                                 }
                                 if (cell < 1 || cell > CellCount || !board.IsEmpty(cell)) {
                                     ++faults;
                                     ADD_FAILURE() << "level " << level << " chose " << cell
                                                   << " on " << FormatBoard(board);
                                 }
                                 ++moves;
                                 return cell;
                             },
                             false});

    // Every game ends with its result's sound, right after its result is shown.
    int finished = 0;
    std::array<int, 3> results{}; // draws, wins of player 1, wins of player 2
    bool stopping = false;
    rig.sound.onPlay = [&](SoundSlot slot) {
        if (slot == SoundForce1 || slot == SoundForce2 || slot == SoundDraw) {
            ++finished;
            ++results[slot == SoundDraw ? 0 : slot == SoundForce1 ? 1 : 2];
            const std::string info = rig.Information();
            const bool won = info == " COMP #1 wins" || info == " COMP #2 wins";
            EXPECT_TRUE(won || info == " Game Is A Draw") << "game " << finished << ": " << info;
            EXPECT_TRUE(rig.game.CurrentBoard().SumsConsistent()) << "game " << finished;
        } else if (slot == SoundTime1 || slot == SoundTime2) {
            ADD_FAILURE() << "game " << finished + 1 << " lost on time";
        }
        if (!stopping && (finished == games || faults > 0)) {
            stopping = true;
            // Stops between games or early in the next one; a stop adds nothing to the score.
            rig.When([&] { return rig.window.btnStartStop.enabled; },
                     [&] { rig.PressStartStop(); });
        }
    };
    // Should a game never end, stop after far more virtual time than the games need.
    rig.pump.At(games * 600.0, [&] {
        ADD_FAILURE() << "stuck after " << finished << " games";
        rig.PressStartStop();
    });
    rig.PressStartStop();

    EXPECT_EQ(faults, 0);
    EXPECT_EQ(finished, games);
    EXPECT_FALSE(rig.State().DemoInProgress);
    if (games >= 15) {
        EXPECT_EQ(levelsPlayed.size(), 30u); // levels 1..15 for both players
    }
    EXPECT_EQ(results[0] + results[1] + results[2], games);
    // The counters are 16 bits wide and wrap past 32767 on a long run.
    EXPECT_EQ(mode.Draws, static_cast<std::int16_t>(results[0]));
    EXPECT_EQ(mode.Wins[1], static_cast<std::int16_t>(results[1]));
    EXPECT_EQ(mode.Wins[2], static_cast<std::int16_t>(results[2]));
    RecordProperty("games", games);
    RecordProperty("moves", static_cast<int>(moves));
    std::printf("soak: %d games, %ld moves, wins %d / %d, draws %d\n", games, moves, results[1],
                results[2], results[0]);
}

} // namespace
} // namespace qubrixel
