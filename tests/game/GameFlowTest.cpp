// SPDX-License-Identifier: MIT
#include "game/GameFlow.h"
#include "board/Outcome.h"
#include "game/BoardDisplay.h"
#include "game/ComputerTurn.h"
#include "game/GameContext.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qubrixel {
namespace {

using testing::GameRig;
using testing::RecordingSound;

// Player 1 holds 2, 3, 4 and 5, 9, 13; cell 1 then completes lines 1 and 2 at once.
// Player 2's cells make no line.
constexpr int TwoLineWin[] = {2, 20, 3, 24, 4, 28, 5, 30, 9, 40, 13, 41, 1};

// An ASSERT in a helper ends only the helper, so after a refused cell the calling test goes on
// with the moves made so far. The streamed cell number shows which move failed. Players alternate,
// so the cells belong in turn to whoever opened the game and to the opponent.
void Play(GameRig& rig, std::initializer_list<int> cells) {
    for (const int cell : cells) {
        ASSERT_TRUE(rig.Click(cell)) << cell;
    }
}

TEST(GameFlow, NewGameInHumanVsHumanWaitsForTheFirstMove) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    ASSERT_TRUE(rig.PressStartStop());
    auto& w = rig.window;
    EXPECT_TRUE(rig.State().GameInProgress);
    EXPECT_EQ(w.btnStartStop.caption, "&Forfeit Game");
    // The button starts a game and also forfeits one. It stays off until a move is made, so right
    // after the start a second press can't forfeit an empty game.
    EXPECT_FALSE(w.btnStartStop.enabled);
    EXPECT_EQ(rig.Information(), " PLAYER #1's move");
    EXPECT_FALSE(rig.State().FlashInformation);
    EXPECT_EQ(w.panelMovePlayer1.caption, "??");
    EXPECT_TRUE(w.panelSquares.enabled);
    EXPECT_TRUE(w.form.keyPreview);
    // Looking at the last call alone leaves open what other sounds the start of a game makes
    // before it.
    EXPECT_EQ(rig.sound.calls.back(), RecordingSound::Play(SoundMove1));

    ASSERT_TRUE(rig.Click(22));
    EXPECT_TRUE(w.btnStartStop.enabled);
    EXPECT_EQ(w.panelMovePlayer1.caption, "22");
    EXPECT_EQ(w.panelMovePlayer2.caption, "??");
    EXPECT_EQ(w.panelNumberOfMoves.caption, "1");
    EXPECT_EQ(rig.Information(), " PLAYER #2's move");
    EXPECT_EQ(rig.sound.calls.back(), RecordingSound::Play(SoundMove2));
    ASSERT_TRUE(rig.Click(7));
    EXPECT_EQ(w.panelMovePlayer1.caption, "??");
    EXPECT_EQ(w.panelMovePlayer2.caption, "07");
    EXPECT_EQ(rig.State().LastMoveCell, 7);
    // The previous move's square stopped blinking: every taken square is lowered.
    EXPECT_EQ(w.Square(22).inner, Bevel::Lowered);
    EXPECT_FALSE(w.Square(22).enabled);
}

TEST(GameFlow, AMoveCompletingTwoLinesWinsAndBlinksTheLowerNumberedLine) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    for (const int cell : TwoLineWin) {
        ASSERT_TRUE(rig.Click(cell)) << cell;
        // Cell 1 comes last and is the one move allowed to end the game. Without this check, a win
        // announced too early would show up only as a refused click on the next cell.
        if (cell != 1) {
            ASSERT_TRUE(rig.State().GameInProgress) << cell;
        }
    }
    auto& w = rig.window;
    EXPECT_EQ(rig.Information(), " PLAYER #1 wins");
    EXPECT_TRUE(rig.State().FlashInformation);
    EXPECT_EQ(w.panelWinsPlayer1.caption, "1");
    EXPECT_EQ(rig.game.ContextForTests().modes[HumanVsHuman].Wins[1], 1);
    // Cell 1 fills both lines, and the lower number is kept. LastMoveCell drops to 0, so the
    // winning line blinks instead of the last move; after a draw, where no line is won, it keeps
    // its cell.
    EXPECT_EQ(rig.State().WonLine, 1);
    EXPECT_EQ(rig.State().LastMoveCell, 0);
    EXPECT_FALSE(rig.State().GameInProgress);
    // The last two calls also fix the order: the win sound comes before the beep, while a draw
    // beeps first.
    const std::vector<std::string> tail(rig.sound.calls.end() - 2, rig.sound.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{RecordingSound::Play(SoundForce1), "beep"}));
    EXPECT_EQ(w.btnStartStop.caption, "&New Game");
    EXPECT_TRUE(w.btnStartStop.enabled);
    EXPECT_FALSE(w.panelSquares.enabled);
    EXPECT_EQ(w.panelMovePlayer1.caption, "01");
    EXPECT_EQ(w.panelMovePlayer2.caption, "");

    // The win's pause held the flow for about 2.5 s; the line's four squares then blink
    // together while the other taken squares stay down.
    rig.RunFor(0.5);
    // Whether the squares are up or down at this moment depends on where the pause ended within
    // the blink, so the test takes square 1 as the reference instead of expecting a fixed bevel.
    const Bevel first = w.Square(1).inner;
    for (const int cell : {2, 3, 4}) {
        EXPECT_EQ(w.Square(cell).inner, first) << cell;
    }
    // Half a second is one period of the rig's 500 ms timer, so the four squares must now show the
    // opposite of the first reading.
    rig.RunFor(0.5);
    for (const int cell : {1, 2, 3, 4}) {
        EXPECT_NE(w.Square(cell).inner, first) << cell;
    }
    for (const int cell : {5, 9, 13, 20}) {
        EXPECT_EQ(w.Square(cell).inner, Bevel::Lowered) << cell;
    }
}

TEST(GameFlow, TheWinPausesWithTheButtonDisabled) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    for (const int cell : TwoLineWin) {
        // Stops after twelve moves, one short of the win, so that the winning click can be timed
        // alone.
        if (cell == 1) {
            break;
        }
        rig.Click(cell);
    }
    bool disabledDuringPause = false;
    // Click returns only when the pause is over, so the button has to be looked at from a callback
    // that the pump runs during the pause.
    rig.pump.At(1.0, [&] { disabledDuringPause = !rig.window.btnStartStop.enabled; });
    const double start = rig.clock.Elapsed();
    rig.Click(1);
    EXPECT_TRUE(disabledDuringPause);
    // The tolerance is slightly above the 0.05 s the rig passes to its pump, as a wait can run
    // over by about that much.
    EXPECT_NEAR(rig.clock.Elapsed() - start, 2.5, 0.06);
}

// Alternating moves that block lines until none is left open, never completing one.
std::vector<int> DrawingSequence() {
    Board board;
    std::vector<int> cells;
    // 3 - player switches between 1 and 2. A pass that doesn't return places one mark, so the loop
    // ends once the cells run out at the latest.
    for (int player = 1;; player = 3 - player) {
        int best = 0;
        // Starting at -1 lets a move that blocks nothing still count as a candidate, so best stays
        // 0 only if no empty cell can be played without winning.
        int bestBlocked = -1;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (!board.IsEmpty(cell)) {
                continue;
            }
            Board next = board;
            next.Place(cell, player);
            int blocked = 0;
            // Counts the blocked lines of the whole board after the trial move, not just the new
            // ones. Those already blocked add the same amount for each candidate, so the
            // comparison is unaffected.
            for (int line = 1; line <= LineCount; ++line) {
                blocked += LineOpen(next, line) ? 0 : 1;
            }
            // A cell that completes a line is passed over however much it blocks. The strict >
            // keeps the lowest cell on a tie, so the sequence is the same on each run.
            if (LineWonBy(next, player) == 0 && blocked > bestBlocked) {
                best = cell;
                bestBlocked = blocked;
            }
        }
        if (best == 0) {
            return {}; // every move would win: no draw this way
        }
        board.Place(best, player);
        cells.push_back(best);
        if (NoLineOpen(board)) {
            return cells;
        }
    }
}

TEST(GameFlow, ADrawIsAnnouncedWhenTheLastOpenLineIsBlockedWithCellsLeft) {
    const std::vector<int> cells = DrawingSequence();
    ASSERT_FALSE(cells.empty());
    // Fewer than 64 moves means that cells are left over, so the draw must come from the blocked
    // lines and not from a full board.
    ASSERT_LT(cells.size(), 64u);
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    // Leaves out the last move, which is checked on its own below. The game has to go on after
    // each earlier one, so a draw announced too soon fails here with its move number.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        ASSERT_TRUE(rig.Click(cells[i]));
        ASSERT_TRUE(rig.State().GameInProgress) << "after move " << i + 1;
    }
    ASSERT_TRUE(rig.Click(cells.back()));
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_EQ(rig.Information(), " Game Is A Draw");
    EXPECT_TRUE(rig.State().FlashInformation);
    EXPECT_EQ(rig.window.panelDraws.caption, "1");
    const std::vector<std::string> tail(rig.sound.calls.end() - 2, rig.sound.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"beep", RecordingSound::Play(SoundDraw)}));
    EXPECT_EQ(rig.State().WonLine, 0);
    // The last move keeps blinking.
    EXPECT_EQ(rig.State().LastMoveCell, cells.back());
    // After a draw the other player opens the next game.
    rig.PressStartStop();
    EXPECT_EQ(rig.State().CurrentPlayer, 2);
}

TEST(GameFlow, NoDrawWhileALineHoldsOnlyOnePlayersMarks) {
    const std::vector<int> cells = DrawingSequence();
    ASSERT_FALSE(cells.empty());
    GameRig rig;
    // A second context and flow over the rig's window and services, so that the test can set a
    // board directly and call CheckDraw without playing the moves. They are declared after the rig
    // because they refer to its parts.
    GameContext context(rig.window.c, rig.services);
    BoardDisplay display(context);
    ComputerTurn computer(context);
    GameFlow flow(context, display, computer);
    Board drawn;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // DrawingSequence starts with player 1, so even indexes are player 1's marks.
        drawn.Place(cells[i], i % 2 == 0 ? 1 : 2);
    }
    // Every line holds a mark of player 2; turning player 1's marks on one line with an
    // empty cell into player 2's leaves that line open to player 2 alone.
    int open = 0;
    // Finds the first line with an empty cell. Lines count from 1, so 0 can stand for none found,
    // and the outer condition stops the search after the first hit.
    for (int line = 1; line <= LineCount && open == 0; ++line) {
        for (const auto cell : LineCells[static_cast<std::size_t>(line)]) {
            open = drawn.IsEmpty(cell) ? line : open;
        }
    }
    ASSERT_NE(open, 0);
    Board notDrawn = drawn;
    for (const auto cell : LineCells[static_cast<std::size_t>(open)]) {
        if (notDrawn.CellOwner[static_cast<std::size_t>(cell)] == OwnerPlayer1) {
            // The cell must be emptied before it is given to player 2. Going through the board's
            // own calls rather than writing CellOwner lets its sums follow the marks.
            notDrawn.TakeBack(cell);
            notDrawn.Place(cell, 2);
        }
    }
    context.board = notDrawn;
    EXPECT_FALSE(flow.CheckDraw());
    EXPECT_EQ(context.Mode().Draws, 0);
    // The same flow on the unchanged position is the counterpart: the two boards differ only in
    // the marks of one line, so that line is what held the draw back. CheckDraw also adds to the
    // mode's count itself.
    context.board = drawn;
    EXPECT_TRUE(flow.CheckDraw());
    EXPECT_EQ(context.Mode().Draws, 1);
}

TEST(GameFlow, ForfeitGivesTheWinToTheOtherPlayer) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    EXPECT_FALSE(rig.PressStartStop()); // disabled until the first move
    // One move does two things here: it turns the button on and passes the turn to player 2, who
    // then becomes the one to forfeit.
    Play(rig, {1});
    // Dropping the earlier sounds lets the whole list be compared below, so an extra sound during
    // the forfeit would fail too.
    rig.sound.calls.clear();
    ASSERT_TRUE(rig.PressStartStop()); // player 2 is to move and forfeits
    EXPECT_EQ(rig.Information(), " PLAYER #2 forfeits game");
    EXPECT_TRUE(rig.State().FlashInformation);
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "1");
    EXPECT_EQ(rig.game.ContextForTests().modes[HumanVsHuman].Wins[2], 0);
    EXPECT_EQ(rig.sound.calls,
              (std::vector<std::string>{RecordingSound::Play(SoundForfeit1), "beep"}));
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_EQ(rig.window.btnStartStop.caption, "&New Game");
    EXPECT_GE(rig.window.btnStartStop.focusCount, 1);
}

TEST(GameFlow, EverythingButStartStopIsLockedDuringAGame) {
    GameRig rig;
    rig.drives.SetDrive("C");
    rig.SelectMode(HumanVsComputer);
    auto& w = rig.window;
    struct Item {
        const char* name;
        // Pointers to the common base let menu items, buttons, the scroll bar and the tabs go
        // through the same two loops, with the name telling them apart in a failure.
        qubrixel::Control* control;
        bool releasedAfter; // the drive rules decide the other installation items
    } items[] = {
        {"menuMode", &w.menuMode, true},
        {"menuExit", &w.menuExit, true},
        {"menuChangeParameters", &w.menuChangeParameters, true},
        {"menuInstructions", &w.menuInstructions, true},
        {"menuWinningPatterns", &w.menuWinningPatterns, true},
        {"menuAbout", &w.menuAbout, true},
        {"menuCube", &w.menuCube, true},
        // From drive C the drive rules, applied again as the game ends, keep install off.
        {"menuInstallgame", &w.menuInstallgame, false},
        {"menuUninstallgame", &w.menuUninstallgame, true},
        {"menuCopygame", &w.menuCopygame, true},
        {"ScrollBarSkillLevel", &w.ScrollBarSkillLevel, true},
        {"btnQuit", &w.btnQuit, true},
        {"tabsetGameMode", &w.tabsetGameMode, true},
    };
    rig.PressStartStop();
    for (const auto& item : items) {
        EXPECT_FALSE(item.control->Enabled()) << item.name;
    }
    EXPECT_TRUE(w.tabsetGameMode.dimmed);
    EXPECT_EQ(rig.windows.Count("clear trace"), 1);

    // No cells are scripted, so the computer answers with the first empty one, cell 2, before
    // Click returns. It is then the human's turn, and the next press is a forfeit that ends the
    // game.
    Play(rig, {1});
    rig.PressStartStop();
    for (const auto& item : items) {
        if (item.releasedAfter) {
            EXPECT_TRUE(item.control->Enabled()) << item.name;
        } else {
            EXPECT_FALSE(item.control->Enabled()) << item.name;
        }
    }
    EXPECT_FALSE(w.tabsetGameMode.dimmed);
}

TEST(GameFlow, TheFirstPlayerAlternatesPerModeAndScoresStayWithTheirMode) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    EXPECT_EQ(rig.State().CurrentPlayer, 1);
    Play(rig, {1});
    rig.PressStartStop(); // player 2 forfeits: 1 win for player 1
    rig.PressStartStop();
    EXPECT_EQ(rig.State().CurrentPlayer, 2);
    // Player 2 opened this game, so after one move player 1 is to move, and the forfeit gives
    // player 2 the win.
    Play(rig, {1});
    rig.PressStartStop(); // player 1 forfeits

    rig.SelectMode(HumanVsComputer);
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "0");
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "0");
    rig.PressStartStop();
    EXPECT_EQ(rig.State().CurrentPlayer, 1); // this mode's first game
    Play(rig, {1});
    // This forfeit counts in the other mode, so the scores of 1 to 1 checked after switching back
    // must not include it.
    rig.PressStartStop();

    rig.SelectMode(HumanVsHuman);
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "1");
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "1");
    EXPECT_EQ(rig.window.panelDraws.caption, "0");
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
    rig.PressStartStop();
    // The game played against the computer in between doesn't shift the turn: two finished games
    // here bring the opening back to player 1.
    EXPECT_EQ(rig.State().CurrentPlayer, 1); // two games finished in this mode
}

TEST(GameFlow, TheComputerAnswersAfterItsWaitAndOpensEverySecondGameAtOnce) {
    GameRig rig;
    rig.SelectMode(HumanVsComputer);
    rig.window.ScrollBarSkillLevel.SetPosition(4);
    // Cell 30 answers the human's first move, and cell 40 opens the second game.
    rig.computerCells = {30, 40};
    rig.PressStartStop();
    EXPECT_EQ(rig.State().MoveCount, 0); // the human opens the first game

    // No click or key reaches the board during the computer's turn.
    bool refused = false;
    // Falls inside the computer's wait of about 0.5 s. The rig's Click checks the enabled flags
    // itself, but Type passes keys straight to the game, so "02" tests the game's own refusal;
    // cell 2 must still be empty below.
    rig.pump.At(0.2, [&] {
        refused = !rig.Click(2) && !rig.window.form.keyPreview && !rig.window.panelSquares.enabled;
        rig.Type("02");
    });
    const double start = rig.clock.Elapsed();
    ASSERT_TRUE(rig.Click(1));
    EXPECT_NEAR(rig.clock.Elapsed() - start, 0.5, 0.06);
    // The flag starts as false, so this also fails if the callback did not run during the wait.
    EXPECT_TRUE(refused);
    EXPECT_EQ(rig.Position().substr(0, 2), "1.");
    EXPECT_EQ(rig.game.CurrentBoard().CellOwner[30], OwnerPlayer2);
    EXPECT_EQ(rig.State().CurrentPlayer, 1);
    EXPECT_EQ(rig.Information(), " HUMAN's move");
    EXPECT_TRUE(rig.window.panelSquares.enabled);
    // The entry joins the skill level 4, the move number 2 and the text the rig's chooser passed
    // to trace.
    EXPECT_EQ(rig.windows.trace, (std::vector<std::string>{"SK4/ 2: scripted"}));
    EXPECT_FALSE(rig.window.form.hourglass);
    EXPECT_EQ(rig.window.form.hourglassChanges, (std::vector<bool>{true, false}));

    rig.PressStartStop(); // the human forfeits; the computer opens the next game
    EXPECT_EQ(rig.Information(), " HUMAN forfeits game");
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "1");
    const double newGameAt = rig.clock.Elapsed();
    rig.PressStartStop();
    // Exact equality is meant: the virtual clock must not move at all, as the computer opens a
    // game without its usual wait.
    EXPECT_EQ(rig.clock.Elapsed(), newGameAt);
    EXPECT_EQ(rig.State().MoveCount, 1);
    EXPECT_EQ(rig.game.CurrentBoard().CellOwner[40], OwnerPlayer2);
    EXPECT_EQ(rig.State().CurrentPlayer, 1);
    EXPECT_EQ(rig.Information(), " HUMAN's move");
    EXPECT_EQ(rig.window.panelMovePlayer1.caption, "??");
    EXPECT_EQ(rig.window.panelMovePlayer2.caption, "40");
    // Only the second game's entry is left, since a new game clears the trace.
    EXPECT_EQ(rig.windows.trace, (std::vector<std::string>{"SK4/ 1: scripted"}));
}

// A choice that takes until it is cancelled, on the worker thread.
struct SlowChoice {
    // Atomic because the worker writes these flags while the test reads them on its own thread.
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> returned{false};
    MoveChooser Chooser() {
        return {[this](const Board&, int, int, const auto& trace, const std::atomic<bool>& cancel) {
                    started = true;
                    // Only a cancel ends this loop. If the game failed to cancel the choice, the
                    // test would hang rather than fail.
                    while (!cancel) {
                        std::this_thread::sleep_for(std::chrono::microseconds(200));
                    }
                    sawCancel = true;
                    // Written after the cancel on purpose, so that the test can see that a dropped
                    // choice's trace is not shown.
                    trace("cancelled choice");
                    returned = true;
                    // Cell 64 is empty in the tests that use this chooser, so a move that was not
                    // dropped would show on the board and in MoveCount.
                    return 64;
                },
                true};
    }
};

TEST(GameFlow, AForfeitDuringALongChoiceEndsTheGameAndDropsTheMove) {
    GameRig rig;
    SlowChoice slow;
    rig.SelectMode(HumanVsComputer);
    rig.game.SetMoveChooser(slow.Chooser());
    rig.PressStartStop();

    const std::string before = "1" + std::string(63, '.');
    bool boardSteady = true;
    int ticksDuringChoice = 0;
    // The computer's turn starts with the hourglass; its choice begins after the wait of
    // about 0.5 s and lasts until it is cancelled.
    rig.When([&] { return rig.window.form.hourglass; },
             [&] {
                 // Handlers run during the choice and see the live board unchanged.
                 for (double t = 1.0; t <= 5.0; t += 0.5) {
                     // One bad reading makes boardSteady false for good. The times 1.0, 1.5 and so
                     // on up to 5.0 give nine ticks, and steps of 0.5 are exact in a double, so
                     // the last one is not lost to rounding.
                     rig.pump.At(t, [&] {
                         ++ticksDuringChoice;
                         boardSteady = boardSteady && rig.Position() == before &&
                                       rig.game.CurrentBoard().SumsConsistent();
                     });
                 }
                 // Comes after the last tick and forfeits while the Click below is still waiting
                 // for the computer's move.
                 rig.pump.At(5.2, [&] {
                     EXPECT_TRUE(rig.window.btnStartStop.enabled);
                     EXPECT_TRUE(rig.window.form.hourglass);
                     rig.PressStartStop();
                 });
             });
    ASSERT_TRUE(rig.Click(1));

    EXPECT_TRUE(slow.sawCancel);
    // Read straight after Click, so the worker must have left the chooser before the click
    // returns.
    EXPECT_TRUE(slow.returned);
    EXPECT_TRUE(boardSteady);
    EXPECT_EQ(ticksDuringChoice, 9);
    EXPECT_EQ(rig.Position(), before);
    EXPECT_EQ(rig.State().MoveCount, 1);
    EXPECT_EQ(rig.Information(), " HUMAN forfeits game");
    EXPECT_EQ(rig.window.panelWinsPlayer2.caption, "1");
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_FALSE(rig.window.panelSquares.enabled);
    EXPECT_FALSE(rig.window.form.hourglass);
    EXPECT_TRUE(rig.windows.trace.empty()); // a dropped choice leaves no trace
}

TEST(GameFlow, ALossOnTimeDuringTheOpeningChoiceLeavesTheBoardOff) {
    GameRig rig;
    SlowChoice slow;
    // Set before SelectMode, because the mode's section is read when the mode is switched.
    rig.Param(HumanVsComputer, "2TIMELIMIT", "0");
    rig.SelectMode(HumanVsComputer);
    rig.PressStartStop();
    rig.Click(1); // the computer loses at the first tick of its wait
    ASSERT_EQ(rig.Information(), " COMPUTER loses on time");
    // Replaced only now: the first game was lost during the wait, before a choice was needed,
    // while the second one opens with a choice that lasts until the time loss cancels it.
    rig.game.SetMoveChooser(slow.Chooser());
    rig.PressStartStop(); // the computer opens the second game
    EXPECT_TRUE(slow.sawCancel);
    EXPECT_EQ(rig.Information(), " COMPUTER loses on time");
    EXPECT_EQ(rig.window.panelWinsPlayer1.caption, "2");
    EXPECT_EQ(rig.State().MoveCount, 0);
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_FALSE(rig.window.panelSquares.enabled);
    EXPECT_FALSE(rig.window.form.keyPreview);
    // Lost before any move: the button must still start the next game.
    EXPECT_TRUE(rig.window.btnStartStop.enabled);
    EXPECT_EQ(rig.window.btnStartStop.caption, "&New Game");
}

} // namespace
} // namespace qubrixel
