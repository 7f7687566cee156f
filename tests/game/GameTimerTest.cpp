// SPDX-License-Identifier: MIT
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::GameRig;
using testing::RecordingSound;

// The captions of both time panels after every tick of the game's timer.
struct TimePanelLog {
    // Construct it after the captions of interest are set, as it logs both at once and then
    // samples them every 500 ms of virtual time. The timer's callback uses this object and the
    // rig, so the rig must outlive the log.
    explicit TimePanelLog(GameRig& rig) : rig_(rig) {
        Add(player1, rig_.window.panelTimeLeft1.caption);
        Add(player2, rig_.window.panelTimeLeft2.caption);
        timer_ = rig.pump.CreateTimer(500, [this] {
            Add(player1, rig_.window.panelTimeLeft1.caption);
            Add(player2, rig_.window.panelTimeLeft2.caption);
        });
        timer_->SetEnabled(true);
    }
    // Only a repeat of the last entry is dropped: the two ticks within one second give one text,
    // while a caption that came back later would be logged again.
    static void Add(std::vector<std::string>& log, const std::string& caption) {
        if (log.empty() || log.back() != caption) {
            log.push_back(caption);
        }
    }
    std::vector<std::string> player1, player2;

private:
    GameRig& rig_;
    std::unique_ptr<Timer> timer_;
};

// Both ends are included, so Countdown(60, 50) gives eleven texts, "1:00" down to "0:50".
std::vector<std::string> Countdown(int from, int to) {
    std::vector<std::string> texts;
    for (int s = from; s >= to; --s) {
        texts.push_back(FormatTime(s));
    }
    return texts;
}

TEST(GameTimer, AOneMinuteLimitCountsDownOnlyDuringThatPlayersTurns) {
    GameRig rig;
    // Limits are in minutes and must be put in before SelectMode, which reads them.
    rig.Param(HumanVsHuman, "1TIMELIMIT", "1");
    rig.Param(HumanVsHuman, "2TIMELIMIT", "1");
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    EXPECT_EQ(rig.window.panelTimeLeft1.caption, "1:00");
    TimePanelLog log(rig);

    // The 0.2 s past ten makes sure the change to 0:50 is logged, while 0:49 is still well away.
    rig.RunFor(10.2);
    rig.Click(1);
    EXPECT_EQ(log.player1, Countdown(60, 50));
    EXPECT_EQ(log.player2, (std::vector<std::string>{"1:00"}));
    // Each log restarts from the caption now showing, so the next expected list begins with 0:50
    // for player 1 and 1:00 for player 2.
    log.player1 = {rig.window.panelTimeLeft1.caption};
    log.player2 = {rig.window.panelTimeLeft2.caption};

    rig.RunFor(5.2);
    rig.Click(2);
    EXPECT_EQ(log.player1, (std::vector<std::string>{"0:50"}));
    EXPECT_EQ(log.player2, Countdown(60, 55));
    log.player1 = {rig.window.panelTimeLeft1.caption};
    log.player2 = {rig.window.panelTimeLeft2.caption};

    rig.sound.calls.clear();
    ASSERT_TRUE(rig.pump.RunUntil([&] { return !rig.State().GameInProgress; }, 60));
    EXPECT_EQ(log.player1, Countdown(50, 0));
    EXPECT_EQ(log.player2, (std::vector<std::string>{"0:55"}));
    EXPECT_EQ(rig.Information(), " PLAYER #1 loses on time");
    EXPECT_TRUE(rig.State().FlashInformation);
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "1");
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "0");
    // The sound goes by the winner: player 1 runs out of time and SoundTime2 plays, after the
    // beep.
    EXPECT_EQ(rig.sound.calls,
              (std::vector<std::string>{"beep", RecordingSound::Play(SoundTime2)}));
    EXPECT_EQ(rig.window.btnStartStop.caption, "&New Game");
    EXPECT_FALSE(rig.window.panelSquares.enabled);

    // The next game starts both clocks afresh.
    rig.PressStartStop();
    EXPECT_EQ(rig.window.panelTimeLeft1.caption, "1:00");
    EXPECT_EQ(rig.window.panelTimeLeft2.caption, "1:00");
    rig.RunFor(3.2);
    rig.Click(1);
    EXPECT_EQ(rig.window.panelTimeLeft2.caption, "0:57"); // player 2 opens this game
}

TEST(GameTimer, AZeroLimitLosesAtTheFirstTickOfTheTurn) {
    GameRig rig;
    rig.Param(HumanVsHuman, "1TIMELIMIT", "5");
    // Zero is a real limit, not the absence of one.
    rig.Param(HumanVsHuman, "2TIMELIMIT", "0");
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    // Player 2's empty clock must not end the game while player 1 is to move.
    rig.RunFor(3);
    ASSERT_TRUE(rig.State().GameInProgress);
    rig.Click(1);
    const double movedAt = rig.clock.Elapsed();
    ASSERT_TRUE(rig.pump.RunUntil([&] { return !rig.State().GameInProgress; }, 5));
    EXPECT_LE(rig.clock.Elapsed() - movedAt, 0.5);
    EXPECT_EQ(rig.Information(), " PLAYER #2 loses on time");
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "1");
    EXPECT_EQ(rig.sound.calls.back(), RecordingSound::Play(SoundTime1));
    EXPECT_EQ(rig.window.panelTimeLeft2.caption, "0:00");
}

TEST(GameTimer, TheTitleShowsTheClockFromTheFirstTick) {
    GameRig rig;
    EXPECT_EQ(rig.window.form.caption, "Form1");
    // The tick half a second on falls 0.2 s past midnight, so the time must wrap to 00:00:00 and
    // not reach 24:00:00.
    rig.clock.SetSeconds(23 * 3600 + 59 * 60 + 59.7);
    rig.RunFor(0.6);
    EXPECT_EQ(rig.window.form.caption, "Qubrixel   00:00:00");
}

TEST(GameTimer, TheInformationLineBlinksUntilTheFirstTurn) {
    GameRig rig;
    rig.Param(HumanVsHuman, "STATUSCOLORFONT", "255");
    rig.Param(HumanVsHuman, "STATUSCOLORBACK", "65280");
    rig.SelectMode(HumanVsHuman);
    EXPECT_EQ(rig.Information(), " Press NEW GAME to begin");
    auto& info = rig.window.panelInformation;
    std::vector<Color> colors;
    for (int i = 0; i < 4; ++i) {
        rig.RunFor(0.5);
        colors.push_back(info.fontColor);
    }
    // The text shows and vanishes against the background, tick by tick.
    const Color other = colors[0] == 255 ? 65280 : 255;
    // Which colour comes first depends on the blink's phase, so the pattern is built from the
    // first sample.
    EXPECT_EQ(colors, (std::vector<Color>{colors[0], other, colors[0], other}));
    EXPECT_EQ(rig.window.form.flashes.back(), true);

    rig.PressStartStop();
    rig.RunFor(0.5);
    EXPECT_EQ(info.fontColor, 255u);
    // A second tick is needed, as one sample alone could catch a blinking text in its visible
    // half.
    rig.RunFor(0.5);
    EXPECT_EQ(info.fontColor, 255u);
    EXPECT_EQ(rig.window.form.flashes.back(), false);
}

TEST(GameTimer, TheWaitingMovePanelBlinksBetweenThePlayersColourAndBlack) {
    GameRig rig;
    rig.Param(HumanVsHuman, "1COLORFONT", "255");
    rig.Param(HumanVsHuman, "2COLORFONT", "16711680");
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    auto& move1 = rig.window.panelMovePlayer1;
    auto& move2 = rig.window.panelMovePlayer2;
    std::vector<Color> colors1, colors2;
    const auto sample = [&] {
        rig.RunFor(0.5);
        colors1.push_back(move1.fontColor);
        colors2.push_back(move2.fontColor);
    };
    sample();
    sample();
    // One digit is only half a cell number, so the turn stays with player 1 and the blinking goes
    // on through the next two samples.
    rig.Type("3");
    EXPECT_EQ(move1.caption, "3?");
    sample();
    sample();
    EXPECT_EQ(colors1, (std::vector<Color>{0, 255, 0, 255}));
    // The round brackets matter: this is four copies of the colour, where braces would make a list
    // of the two numbers.
    EXPECT_EQ(colors2, (std::vector<Color>(4, 16711680)));

    // While "33" stands after the move, it is steady again, and player 2's "??" blinks.
    rig.Type("3");
    colors1.clear();
    colors2.clear();
    sample();
    sample();
    EXPECT_EQ(move1.caption, "33");
    EXPECT_EQ(colors1, (std::vector<Color>(2, 255)));
    EXPECT_EQ(colors2, (std::vector<Color>{0, 16711680}));
}

TEST(GameTimer, TheLastMoveBlinksAndStopsAtTheNextMove) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    rig.Click(10);
    std::vector<Bevel> looks;
    // An odd number of ticks leaves the square raised, so the lowered look checked after the next
    // click must come from that click.
    for (int i = 0; i < 3; ++i) {
        rig.RunFor(0.5);
        looks.push_back(rig.window.Square(10).inner);
    }
    EXPECT_EQ(looks, (std::vector<Bevel>{Bevel::Raised, Bevel::Lowered, Bevel::Raised}));
    rig.Click(11);
    EXPECT_EQ(rig.window.Square(10).inner, Bevel::Lowered);
    EXPECT_EQ(rig.window.Square(10).outer, Bevel::Lowered);
}

TEST(GameTimer, TheScreenSaverComesAfterTheIdleDelayOnlyWithoutAGame) {
    GameRig rig;
    rig.Param(HumanVsHuman, "SCREENDELAY", "1");
    const double selectedAt = rig.clock.Elapsed();
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.State().ScreenSaverShowing; }, 120));
    // A SCREENDELAY of 1 is one minute; the tolerance is a little over one 500 ms tick.
    EXPECT_NEAR(rig.clock.Elapsed() - selectedAt, 60, 0.6);
    EXPECT_EQ(rig.windows.Count("show saver"), 1);
    rig.RunFor(2);
    EXPECT_EQ(rig.windows.Count("show saver"), 1);
    // Two seconds hold four ticks, and each steps the saver already showing.
    EXPECT_EQ(rig.windows.Count("step saver"), 4);

    // Closed again: a full delay must pass once more.
    rig.State().ScreenSaverShowing = false;
    // 59 s is just short of the new delay, and the 1.5 s after it carries the count past 60.
    rig.RunFor(59);
    EXPECT_EQ(rig.windows.Count("show saver"), 1);
    rig.RunFor(1.5);
    EXPECT_EQ(rig.windows.Count("show saver"), 2);

    // A running game keeps it away, and the idle count starts again when the game ends.
    rig.State().ScreenSaverShowing = false;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    rig.Click(1);
    // More than three full delays pass, all within the running game.
    rig.RunFor(200);
    EXPECT_EQ(rig.windows.Count("show saver"), 2);
    rig.PressStartStop();
    const double endedAt = rig.clock.Elapsed();
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.State().ScreenSaverShowing; }, 120));
    // Counted from the game's last tick, up to half a second before its end.
    EXPECT_NEAR(rig.clock.Elapsed() - endedAt, 59.5, 0.6);
}

TEST(GameTimer, ARepeatingSoundIsContinuedOnEveryTick) {
    GameRig rig;
    // Two ticks pass with nothing pending, so the two calls counted later come from the flag
    // alone.
    rig.RunFor(1.1);
    EXPECT_EQ(rig.sound.Count("next"), 0);
    rig.sound.repeatPending = true;
    rig.RunFor(1.0);
    EXPECT_EQ(rig.sound.Count("next"), 2);
}

} // namespace
} // namespace qubrixel
