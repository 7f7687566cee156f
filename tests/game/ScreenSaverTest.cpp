// SPDX-License-Identifier: MIT
// The screen saver's trigger, its dismissal and the wandering image, in virtual time.
#include "game/ScreenSaver.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace qubrixel {
namespace {

using testing::GameRig;

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr SaverPoint CursorAtShow{300, 200};

// The rig with the saver's window played by its rules: shown at the screen's size with the
// cursor at CursorAtShow, stepped on every tick that asks for it.
struct SaverRig : GameRig {
    SaverRig() {
        windows.onCall = [this](const std::string& call) {
            if (call == "show saver") {
                shownAt.push_back(clock.Elapsed());
                saver().FormShow(ScreenWidth, ScreenHeight, CursorAtShow);
            } else if (call == "step saver") {
                saver().StepScreenSaver(ScreenWidth, ScreenHeight);
            }
        };
    }
    ScreenSaver& saver() { return game.ScreenSaverRules(); }
    // A mouse movement over the shown saver; the window hides when the rules say so.
    void MoveMouse(SaverPoint to) {
        if (saver().FormMouseMove(to)) {
            saver().FormHide();
        }
    }
    void PressKey() {
        if (saver().FormKeyDown()) {
            saver().FormHide();
        }
    }
    bool Showing() { return State().ScreenSaverShowing; }
    std::vector<double> shownAt;
};

TEST(ScreenSaver, ADelayOfZeroNeverShowsIt) {
    SaverRig rig;
    rig.Param(HumanVsComputer, "SCREENDELAY", "0");
    rig.SelectMode(HumanVsComputer);
    rig.RunFor(3600);
    EXPECT_EQ(rig.windows.Count("show saver"), 0);
    EXPECT_EQ(rig.windows.Count("step saver"), 0);
}

TEST(ScreenSaver, TheDelayCountsFromTheModeSwitchNotFromTheMouse) {
    SaverRig rig;
    rig.Param(HumanVsComputer, "SCREENDELAY", "2");
    const double selectedAt = rig.clock.Elapsed();
    rig.SelectMode(HumanVsComputer);
    // Using the main window without a game is no activity.
    for (double t = 10; t < 120; t += 10) {
        rig.pump.At(t, [&rig] {
            rig.game.panelSquaresMouseMove();
            rig.game.SquareMouseMove(5);
        });
    }
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.Showing(); }, 200));
    ASSERT_EQ(rig.shownAt.size(), 1U);
    // At the first 500 ms tick at or after 120 s.
    EXPECT_GE(rig.shownAt[0] - selectedAt, 120 - 0.5 - 1e-6);
    EXPECT_LE(rig.shownAt[0] - selectedAt, 120.5 + 1e-6);
}

TEST(ScreenSaver, FiveIdlePixelsKeepItSixOrAnyKeyHideIt) {
    struct Case {
        const char* what;
        std::vector<SaverPoint> moves;
        bool key;
        bool hidden;
    };
    const SaverPoint c = CursorAtShow;
    const Case cases[] = {
        {"a click without movement", {c}, false, false},
        {"exactly 5 right", {{c.x + 5, c.y}}, false, false},
        {"exactly 5 up and left", {{c.x - 5, c.y - 5}}, false, false},
        {"5 steps of 1 add up to 5",
         {{c.x + 1, c.y}, {c.x + 3, c.y}, {c.x + 5, c.y}},
         false,
         false},
        {"6 right", {{c.x + 6, c.y}}, false, true},
        {"6 down", {{c.x, c.y + 6}}, false, true},
        {"6 left", {{c.x - 6, c.y}}, false, true},
        {"back and forth, then 6 up", {{c.x + 5, c.y}, {c.x, c.y}, {c.x, c.y - 6}}, false, true},
        {"any key", {}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SaverRig rig;
        rig.Param(HumanVsComputer, "SCREENDELAY", "1");
        rig.SelectMode(HumanVsComputer);
        ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.Showing(); }, 90));
        for (const SaverPoint to : k.moves) {
            rig.MoveMouse(to);
        }
        if (k.key) {
            rig.PressKey();
        }
        EXPECT_EQ(rig.Showing(), !k.hidden);
        // Hidden, it is stepped no more; shown, it goes on moving.
        const int steps = rig.windows.Count("step saver");
        rig.RunFor(2);
        EXPECT_EQ(rig.windows.Count("step saver") - steps, k.hidden ? 0 : 4);
        // Dismissed before its first step, it is still away for a full delay.
        EXPECT_EQ(rig.windows.Count("show saver"), 1);
    }
}

TEST(ScreenSaver, OnceDismissedItReturnsAfterAFullDelayUnlessAGameRuns) {
    SaverRig rig;
    rig.Param(HumanVsHuman, "SCREENDELAY", "3");
    rig.Param(HumanVsHuman, "1TIMELIMIT", "99");
    rig.Param(HumanVsHuman, "2TIMELIMIT", "99");
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.Showing(); }, 200));
    rig.RunFor(30); // the ticks while it shows keep the idle count at zero
    const double dismissedAt = rig.clock.Elapsed();
    rig.PressKey();
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.Showing(); }, 400));
    ASSERT_EQ(rig.shownAt.size(), 2U);
    EXPECT_NEAR(rig.shownAt[1] - dismissedAt, 180, 0.6);

    // A game of an hour keeps it away; it is back three minutes after the game ended.
    rig.PressKey();
    ASSERT_TRUE(rig.PressStartStop());
    ASSERT_TRUE(rig.Click(1)); // forfeit is open from the first move on
    rig.RunFor(3600);
    EXPECT_EQ(rig.shownAt.size(), 2U);
    ASSERT_TRUE(rig.State().GameInProgress);
    rig.PressStartStop(); // forfeit
    ASSERT_FALSE(rig.State().GameInProgress);
    const double endedAt = rig.clock.Elapsed();
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.Showing(); }, 400));
    EXPECT_NEAR(rig.shownAt[2] - endedAt, 180, 0.6);
}

// Reals for the generator so that its integer draws come out as given.
std::function<double()> Draws(std::vector<std::pair<int, int>> draws) {
    return [draws = std::move(draws), i = std::size_t{0}]() mutable {
        const auto [value, n] = draws[i++ % draws.size()];
        return (value + 0.5) / n;
    };
}

TEST(ScreenSaverImage, ALimitIsInsideAndAStepPastItRestartsFromTheCentreWithoutMoving) {
    GameState state;
    Random random;
    // Right, still vertically, 5 pixels a step, each restart alike.
    random.ScriptForTesting(Draws({{2, 3}, {1, 3}, {0, 5}, {0, 5}}));
    ScreenSaver saver(state, random);
    const int width = ScreenSaver::ImageSize + 10; // centre 5, limit 10
    const int height = ScreenSaver::ImageSize + 8;
    saver.RestartScreenSaverImage(width, height);
    EXPECT_EQ(saver.ImagePos(), (SaverPoint{5, 4}));
    saver.StepScreenSaver(width, height);
    EXPECT_EQ(saver.ImagePos(), (SaverPoint{10, 4}));
    saver.StepScreenSaver(width, height);
    EXPECT_EQ(saver.ImagePos(), (SaverPoint{5, 4}));
    saver.StepScreenSaver(width, height);
    EXPECT_EQ(saver.ImagePos(), (SaverPoint{10, 4}));
}

TEST(ScreenSaverImage, BothDirectionsZeroAreDrawnAgain) {
    GameState state;
    Random random;
    random.ScriptForTesting(
        Draws({{1, 3}, {1, 3}, {1, 3}, {1, 3}, {0, 3}, {2, 3}, {4, 5}, {2, 5}}));
    ScreenSaver saver(state, random);
    saver.RestartScreenSaverImage(800, 600);
    EXPECT_EQ(saver.DirX(), -1);
    EXPECT_EQ(saver.DirY(), 1);
    EXPECT_EQ(saver.StepX(), 25);
    EXPECT_EQ(saver.StepY(), 15);
    EXPECT_EQ(saver.ImagePos(), (SaverPoint{385, 285}));
}

TEST(ScreenSaverImage, OverManyStepsTheImageStaysInsideAndEveryCourseOccurs) {
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{1024, 768}, Size{1920, 1080}, Size{280, 146},
                            Size{ScreenSaver::ImageSize, ScreenSaver::ImageSize}, Size{40, 300}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        GameState state;
        Random random(20261223);
        ScreenSaver saver(state, random);
        saver.FormShow(size.width, size.height, {0, 0});
        std::set<std::pair<int, int>> directions;
        std::set<int> steps;
        for (int i = 0; i < 20000; ++i) {
            saver.StepScreenSaver(size.width, size.height);
            const SaverPoint p = saver.ImagePos();
            ASSERT_GE(p.x, 0);
            ASSERT_GE(p.y, 0);
            ASSERT_LE(p.x, size.width - ScreenSaver::ImageSize);
            ASSERT_LE(p.y, size.height - ScreenSaver::ImageSize);
            ASSERT_FALSE(saver.DirX() == 0 && saver.DirY() == 0);
            directions.insert({saver.DirX(), saver.DirY()});
            steps.insert(saver.StepX());
            steps.insert(saver.StepY());
        }
        EXPECT_EQ(directions.size(), 8U);
        EXPECT_EQ(steps, (std::set<int>{5, 10, 15, 20, 25}));
    }
}

TEST(ScreenSaverImage, TheDismissalIsMeasuredFromThePlaceAtShowing) {
    const SaverPoint at{100, 100};
    EXPECT_FALSE(CursorMovedAway(at, {105, 95}));
    EXPECT_FALSE(CursorMovedAway(at, {95, 105}));
    EXPECT_TRUE(CursorMovedAway(at, {106, 100}));
    EXPECT_TRUE(CursorMovedAway(at, {100, 94}));
    EXPECT_TRUE(CursorMovedAway(at, {-100, -100}));
}

} // namespace
} // namespace qubrixel
