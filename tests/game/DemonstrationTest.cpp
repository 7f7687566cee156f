// SPDX-License-Identifier: MIT
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>

namespace qubrixel {
namespace {

using testing::GameRig;

// With the first empty cell as every choice, the opening player takes 1, 3, 5, ... and wins
// with 13 (line 1-5-9-13) at the 13th move.
struct Demonstration : ::testing::Test {
    Demonstration() {
        rig.Param(ComputerVsComputer, "DELAYMOVES", "1");
        rig.Param(ComputerVsComputer, "DELAYGAMES", "4");
        rig.SelectMode(ComputerVsComputer);
    }
    bool BetweenGames() {
        return rig.State().DemoInProgress && !rig.State().GameInProgress &&
               rig.window.btnStartStop.enabled;
    }
    int GamesStarted() { return rig.windows.Count("clear trace"); }
    GameRig rig;
};

TEST_F(Demonstration, PlaysGameAfterGameAndStopsDuringThePauseBetweenThem) {
    bool lockedInGame = false;
    rig.When([&] { return rig.State().MoveCount == 5; },
             [&] {
                 auto& w = rig.window;
                 lockedInGame = !w.btnQuit.enabled && !w.tabsetGameMode.enabled &&
                                !w.menuMode.enabled && !w.panelSquares.enabled &&
                                !w.form.keyPreview && w.btnStartStop.caption == "&Stop Demo";
             });
    double stoppedAt = 0;
    bool releasedAtOnce = false;
    // Stop in the pause after the second game.
    rig.When([&] { return GamesStarted() == 2 && BetweenGames(); },
             [&] {
                 stoppedAt = rig.clock.Elapsed();
                 rig.PressStartStop();
                 auto& w = rig.window;
                 releasedAtOnce = w.btnQuit.enabled && w.tabsetGameMode.enabled &&
                                  w.menuMode.enabled && w.btnStartStop.caption == "&New Game" &&
                                  !rig.State().DemoInProgress;
             });
    const double start = rig.clock.Elapsed();
    ASSERT_TRUE(rig.PressStartStop());
    const double returnedAt = rig.clock.Elapsed();

    EXPECT_TRUE(lockedInGame);
    EXPECT_TRUE(releasedAtOnce);
    EXPECT_EQ(GamesStarted(), 2);
    EXPECT_EQ(rig.Information(), " Demo stopped");
    EXPECT_TRUE(rig.State().FlashInformation);
    // Two games won by their opening player, the first one player 1's; the stop adds nothing.
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "1");
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "1");
    // The loop left only when the pause had run out (Pause(4) lasts about 3.5 s).
    EXPECT_GT(returnedAt, stoppedAt + 0.1);
    EXPECT_LE(returnedAt, stoppedAt + 3.6);
    // 13 moves: 12 waits of about 0.5 s, then the win's 2.5 s and the 3.5 s between games.
    EXPECT_NEAR(stoppedAt - start, 6.0 + 2.5 + 3.5 + 6.0 + 2.5, 3.6);
}

TEST_F(Demonstration, StopDuringAGameKeepsTheScoreAndTheOpeningPlayer) {
    rig.When([&] { return rig.State().MoveCount == 3; }, [&] { rig.PressStartStop(); });
    rig.PressStartStop();
    EXPECT_EQ(rig.State().MoveCount, 3);
    EXPECT_EQ(rig.Information(), " Demo stopped");
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "0");
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "0");
    EXPECT_EQ(rig.game.GameModes()[ComputerVsComputer].FirstPlayer(), 1);

    rig.When([&] { return rig.State().MoveCount == 1; }, [&] { rig.PressStartStop(); });
    rig.PressStartStop();
    EXPECT_EQ(rig.game.CurrentBoard().CellOwner[1], OwnerPlayer1);
}

TEST_F(Demonstration, ANewDemoStartedInThePauseRunsNestedAndTheOldLoopEndsAfterIt) {
    int depthOfNewDemo = 0;
    rig.When([&] { return GamesStarted() == 1 && BetweenGames(); },
             [&] {
                 rig.PressStartStop(); // stop
                 rig.When([&] { return rig.State().MoveCount == 4; },
                          [&] { rig.PressStartStop(); }); // stop the nested demo
                 rig.PressStartStop();                    // start again, nested
                 depthOfNewDemo = GamesStarted();
             });
    rig.PressStartStop();
    EXPECT_EQ(depthOfNewDemo, 2);
    EXPECT_EQ(GamesStarted(), 2); // the old loop started no game after the nested one
    EXPECT_FALSE(rig.State().DemoInProgress);
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_EQ(rig.window.btnStartStop.caption, "&New Game");
    EXPECT_TRUE(rig.window.btnQuit.enabled);
    rig.RunFor(10);
    EXPECT_EQ(GamesStarted(), 2);
}

TEST_F(Demonstration, WithDelaysStopDemoIsClosedDuringTheWinPause) {
    bool refusedInWinPause = false;
    rig.When([&] { return rig.State().MoveCount == 13 && !rig.State().GameInProgress; },
             [&] {
                 rig.pump.At(1.0, [&] { refusedInWinPause = !rig.PressStartStop(); });
                 rig.When([&] { return BetweenGames(); }, [&] { rig.PressStartStop(); });
             });
    rig.PressStartStop();
    EXPECT_TRUE(refusedInWinPause);
    EXPECT_TRUE(rig.window.btnStartStop.enabled);
    EXPECT_EQ(rig.Information(), " Demo stopped");
    EXPECT_EQ(GamesStarted(), 1);
}

// Without delays nearly all of a demonstration is the pause after each win, so a click had to
// be very lucky to find Stop Demo enabled. Now a press at any moment is taken and ends the
// demonstration within the game it falls in.
TEST(DemonstrationWithoutDelays, APressAtAnyMomentStopsItWithinOneGame) {
    const std::pair<const char*, const char*> delays[] = {{"0", "0"}, {"-1", "-5"}, {"0", "-2"}};
    for (const auto& [moves, games] : delays) {
        for (double at = 0.0; at < 7.0; at += 0.1) {
            GameRig rig;
            rig.Param(ComputerVsComputer, "DELAYMOVES", moves);
            rig.Param(ComputerVsComputer, "DELAYGAMES", games);
            rig.SelectMode(ComputerVsComputer);
            int started = 0;
            rig.windows.onClearTrace = [&] { ++started; };
            bool taken = false;
            int startedAtPress = 0;
            rig.pump.At(at, [&] {
                startedAtPress = started;
                taken = rig.PressStartStop();
            });
            // A way out for the run that fails.
            rig.pump.At(60.0, [&] { rig.game.btnStartStopClick(); });
            rig.PressStartStop();
            const auto where = ::testing::Message()
                               << "delays " << moves << "/" << games << ", press at " << at;
            EXPECT_TRUE(taken) << where;
            EXPECT_EQ(started, startedAtPress) << where;
            EXPECT_EQ(rig.Information(), " Demo stopped") << where;
            EXPECT_EQ(rig.window.btnStartStop.caption, "&New Game") << where;
            EXPECT_TRUE(rig.window.btnQuit.enabled) << where;
        }
    }
}

TEST(DemonstrationWithoutDelays, ANewGameStartedAfterAStopInTheWinPauseIsLeftAlone) {
    GameRig rig;
    rig.Param(ComputerVsComputer, "DELAYMOVES", "0");
    rig.Param(ComputerVsComputer, "DELAYGAMES", "0");
    rig.SelectMode(ComputerVsComputer);
    // The first game is won with its 13th move; 1 s later its win pause is still running.
    rig.When([&] { return rig.State().MoveCount == 13 && !rig.State().GameInProgress; },
             [&] {
                 rig.pump.At(1.0, [&] {
                     ASSERT_TRUE(rig.PressStartStop()); // Stop Demo
                     rig.When([&] { return rig.State().MoveCount == 3; },
                              [&] { rig.PressStartStop(); });
                     ASSERT_TRUE(rig.PressStartStop()); // a new demonstration, nested
                 });
             });
    rig.PressStartStop();
    // The old win neither blinked its line on the new board nor ended the new game twice.
    EXPECT_EQ(rig.State().MoveCount, 3);
    EXPECT_EQ(rig.State().WonLine, 0);
    EXPECT_EQ(rig.State().LastMoveCell, 3);
    EXPECT_EQ(rig.Information(), " Demo stopped");
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "1");
    EXPECT_FALSE(rig.State().DemoInProgress);
    EXPECT_TRUE(rig.window.btnStartStop.enabled);
}

TEST_F(Demonstration, StopDemoDuringALongChoiceDropsTheMove) {
    std::atomic<bool> sawCancel{false};
    const MoveChooser slow{
        [&](const Board&, int, int, const auto&, const std::atomic<bool>& cancel) {
            while (!cancel) {
                std::this_thread::yield();
            }
            sawCancel = true;
            return 2;
        },
        true};
    // The opening move comes at once from the rig's chooser; the second player's choice runs
    // on a worker until the stop cancels it.
    rig.When([&] { return rig.State().MoveCount == 1; },
             [&] {
                 rig.game.SetMoveChooser(slow);
                 rig.pump.At(2.0, [&] {
                     EXPECT_TRUE(rig.window.form.hourglass);
                     rig.PressStartStop();
                 });
             });
    rig.PressStartStop();
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(rig.State().MoveCount, 1);
    EXPECT_EQ(rig.Position(), "1" + std::string(63, '.'));
    EXPECT_EQ(rig.Information(), " Demo stopped");
    EXPECT_FALSE(rig.window.form.hourglass);
}

} // namespace
} // namespace qubrixel
