// SPDX-License-Identifier: MIT
#include "game/TimeBase.h"
#include "game/Players.h"
#include "support/FakeControls.h"
#include "support/VirtualTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qubrixel {
namespace {

using testing::VirtualClock;
using testing::VirtualPump;

// Times are fractions of a day, so noon is 0.5. They carry no date, which is why a later time can
// be the smaller number after midnight.
double At(int h, int m, double s) {
    return (h * 3600 + m * 60 + s) / 86400.0;
}

// From 23:59:58 to 00:00:03 the plain difference is -86395 s; adding the 86400 s of a day gives
// the expected 5.
TEST(SecondsBetween, RoundsToTheNearestSecondAndCrossesMidnight) {
    struct Case {
        double stamp, now;
        int expected;
    } cases[] = {
        {At(10, 0, 0), At(10, 0, 1.4), 1}, {At(10, 0, 0), At(10, 0, 1.6), 2},
        {At(23, 59, 58), At(0, 0, 3), 5},  {At(10, 0, 0), At(10, 0, 0), 0},
        {At(0, 0, 0), At(1, 0, 0), 3600},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecondsBetween(c.stamp, c.now), c.expected) << c.stamp << " " << c.now;
    }
}

// The members are built in the order they are declared: the pump needs the clock, and the time
// base needs both. The clock starts at noon, far from midnight.
struct TimeBaseTest : ::testing::Test {
    VirtualClock clock{12 * 3600.0};
    VirtualPump pump{clock, 0.05};
    TimeBase time{clock, pump};
};

TEST_F(TimeBaseTest, PauseZeroMakesExactlyOnePass) {
    time.Pause(0);
    EXPECT_EQ(pump.Passes(), 1);
}

// Elapsed seconds are rounded, so 2.5 s already count as 3. The tolerance is a little more than
// the pump's 0.05.
TEST_F(TimeBaseTest, PauseEndsHalfASecondEarlyBecauseOfRounding) {
    time.Pause(3);
    EXPECT_NEAR(clock.Elapsed(), 2.5, 0.06);
}

TEST_F(TimeBaseTest, PauseAcrossMidnightLastsItsSeconds) {
    // The pause starts one second before midnight and ends about 1.5 s after it. Setting the clock
    // does not count as elapsed time.
    clock.SetSeconds(86400.0 - 1.0);
    time.Pause(3);
    EXPECT_NEAR(clock.Elapsed(), 2.5, 0.06);
}

TEST_F(TimeBaseTest, PauseWhileGameEndsWithinOnePassOfTheGameEnding) {
    bool game = true;
    pump.At(1.0, [&] { game = false; });
    const long before = pump.Passes();
    // Without the change at 1.0 s this wait would go on for about 4.5 s.
    time.PauseWhileGame(5, [&] { return game; });
    EXPECT_NEAR(clock.Elapsed(), 1.0, 1e-6);
    EXPECT_GT(pump.Passes(), before);
}

// A 500 ms timer fires nine times in the 4.5 s that Pause(5) really waits, so ticks are delivered
// while Pause has not yet returned.
TEST_F(TimeBaseTest, HandlersRunNestedInsideAPause) {
    int ticks = 0;
    auto timer = pump.CreateTimer(500, [&] { ++ticks; });
    timer->SetEnabled(true);
    time.Pause(5);
    EXPECT_EQ(ticks, 9); // 4.5 s of waiting
}

TEST_F(TimeBaseTest, ClockChargesOnlyTheTurnAndNeverGoesNegative) {
    TPlayers players(time);
    // The limits are in minutes and indexed by player, with element 0 as filler.
    players.ResetClocks({0, 1, 1});
    EXPECT_EQ(players.TimeLeft[1], 60);
    players.StartClock(1);
    clock.Advance(20.4);
    EXPECT_EQ(players.TimeLeftNow(1), 40);
    EXPECT_EQ(players.TimeLeft[1], 60) << "TimeLeftNow must not store";
    // The turn has now lasted 120.4 s against a limit of 60 s, so the result is held at 0.
    clock.Advance(100);
    EXPECT_EQ(players.TimeLeftNow(1), 0);
}

TEST_F(TimeBaseTest, EveryStoredTimeLimitShowsAsItself) {
    // 546 minutes is the last limit whose seconds fit 16 bits; 4464 is what a hand-written
    // 70000 leaves, 32767 the most any stored limit can be.
    const std::int16_t limits[] = {1, 99, 546, 547, 4464, 32767};
    for (const std::int16_t limit : limits) {
        testing::FakePanel panel1, panel2;
        TPlayers players(time);
        // The panels are bound first, because ResetClocks writes the captions that are checked
        // next.
        players.BindPanels(&panel1, &panel2, nullptr, nullptr);
        players.ResetClocks({0, limit, 1});
        EXPECT_EQ(panel1.caption, std::to_string(limit) + ":00") << limit;
        players.StartClock(1);
        clock.Advance(30.0);
        EXPECT_EQ(players.TimeLeftNow(1), limit * 60 - 30) << limit;
        // Storing must keep the full value too: 547 minutes less 30 s is 32790 s, more than a
        // signed 16-bit number holds.
        players.SetTimeLeft(1, players.TimeLeftNow(1));
        EXPECT_EQ(players.TimeLeft[1], limit * 60 - 30) << limit;
    }
}

// Minutes are neither padded nor turned into hours: 5940 s reads 99:00.
TEST(FormatTime, MinutesAndTwoDigitSeconds) {
    EXPECT_EQ(FormatTime(300), "5:00");
    EXPECT_EQ(FormatTime(59), "0:59");
    EXPECT_EQ(FormatTime(61), "1:01");
    EXPECT_EQ(FormatTime(0), "0:00");
    EXPECT_EQ(FormatTime(99 * 60), "99:00");
}

} // namespace
} // namespace qubrixel
