// SPDX-License-Identifier: MIT
// The window's events reach the rules: first show, clicks, typed keys, tabs, skill bar,
// menu, Quit and the window manager's close.
#include "forms/MainWindowRig.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace qubrixel::testing {
namespace {

// Sends mouse, key, tab, menu and close events to the shown main window and checks the game state,
// captions, sounds and closing flags that result. BoardText() and Position() write the real and
// the expected board as the same kind of string, one character per cell, so that a mismatch can be
// read off the failure text. The fixture shows the window before each test, and StartHumanGame()
// then gives a two-player game with player 1 to move. Time is virtual: ticks and pauses pass as
// the pump is driven, not by waiting.
std::string BoardText(const Board& board) {
    std::string text;
    // Cells count from 1, so entry 0 of CellOwner is left out and cell 1 becomes the first
    // character.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int owner = board.CellOwner[static_cast<std::size_t>(cell)];
        text += owner == OwnerPlayer1 ? '1' : owner == OwnerPlayer2 ? '2' : '.';
    }
    return text;
}

// The board with the given cells taken: "1:5 2:12" and so on.
std::string Position(std::initializer_list<std::pair<int, char>> marks) {
    std::string text(64, '.');
    for (const auto& [cell, player] : marks) {
        // Cell 5 goes to index 4. There is no range check, so cells must lie in 1 to 64; a cell
        // given twice keeps its last mark.
        text[static_cast<std::size_t>(cell - 1)] = player;
    }
    return text;
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, so a later search in the text fails
    // rather than this helper.
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class MainWindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.dir.isValid());
        rig.Show();
        ASSERT_TRUE(rig.State().FirstShowDone);
    }
    void Type(const char* keys) {
        for (const char* k = keys; *k != '\0'; ++k) {
            QTest::keyClick(rig.form->windowHandle(), *k);
        }
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void Settle() {
        // Several passes, because handling one event can post another that is handled in a later
        // pass.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // Human vs Human from the menu, then a new game: player 1 moves first.
    void StartHumanGame() {
        rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
        // A failed ASSERT leaves this helper but not the test that called it; the test then goes
        // on with the failure recorded.
        ASSERT_EQ(rig.State().CurrentMode, 0);
        Click(rig.form->Widget<QtButton>("btnStartStop"));
        ASSERT_TRUE(rig.State().GameInProgress);
        ASSERT_EQ(rig.State().CurrentPlayer, 1);
    }

    MainWindowRig rig;
};

TEST_F(MainWindowInputTest, FirstShowRunsTheModeSwitchOnceThenStartsTheTimer) {
    // The temporary directory starts without a settings file, so the sections found here were
    // written during the first show, and the one message box reports it.
    const std::string ini = ReadFile(rig.IniPath());
    for (const char* section : {"[HUMAN_VS_HUMAN]", "[HUMAN_VS_COMP]", "[COMP_VS_COMP]"}) {
        EXPECT_NE(ini.find(section), std::string::npos) << section;
    }
    // The size is asserted before shown[0] is read, which would be out of range on an empty list.
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text, "File \"" + rig.IniPath() + "\" has been recreated");
    EXPECT_EQ(rig.sound.Count(RecordingSound::Play(SoundIntro)), 1);
    EXPECT_EQ(rig.State().CurrentMode, 1);
    EXPECT_EQ(rig.form->Widget<Panel>("panelInformation")->Caption(), " Press NEW GAME to begin");
    EXPECT_EQ(rig.form->Widget<Panel>("panelName1")->Caption(), "HUMAN");
    EXPECT_EQ(rig.form->Widget<Panel>("panelName2")->Caption(), "COMPUTER");
    EXPECT_TRUE(rig.form->Widget<QtGroupBox>("grpboxSkillLevel")->Visible());
    EXPECT_TRUE(rig.form->Game().Timer1().Enabled());

    // Later resizes lay out again but never repeat the first-show steps.
    rig.form->resize(rig.form->width() + 40, rig.form->height() + 30);
    Settle();
    EXPECT_EQ(rig.sound.Count(RecordingSound::Play(SoundIntro)), 1);

    // Processing Qt events in Settle() does not move the virtual clock, so the title still has its
    // initial text.
    EXPECT_EQ(rig.form->windowTitle(), "Form1");
    ASSERT_TRUE(rig.pump.RunUntil([&] { return rig.form->windowTitle() != "Form1"; }, 1.0));
    // The clock stands still once RunUntil() returns, so the title and the expected text show the
    // same second.
    EXPECT_EQ(rig.form->windowTitle().toStdString(), "Qubrixel   " + rig.clock.LongTimeText());
}

TEST_F(MainWindowInputTest, ClicksAndTypedCellsPlayOnlyWhileTheBoardTakesInput) {
    // Between games neither a click nor typed digits do anything.
    Type("05");
    EXPECT_EQ(BoardText(rig.Game().CurrentBoard()), std::string(64, '.'));
    EXPECT_EQ(rig.sound.Count("beep"), 0) << "keys did not reach the rules at all";

    StartHumanGame();
    Click(rig.form->Square(5));
    EXPECT_EQ(BoardText(rig.Game().CurrentBoard()), Position({{5, '1'}}));
    Panel* taken = rig.form->Square(5);
    EXPECT_FALSE(taken->Enabled());
    EXPECT_EQ(taken->ColorValue(), Colors::Red);
    EXPECT_EQ(taken->BevelInner(), Bevel::Lowered);
    // What the rules set is what the square paints: red, with the shadow at its top left.
    const QImage image = taken->grab().toImage();
    // The lowered bevel puts grey at the corner. The second point, 3 pixels from the left and
    // bottom edges, lies inside the bevel and shows the fill colour.
    EXPECT_EQ(image.pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(3, image.height() - 4), qRgb(255, 0, 0));

    Type("12"); // player 2 types cell 12
    EXPECT_EQ(BoardText(rig.Game().CurrentBoard()), Position({{5, '1'}, {12, '2'}}));
    EXPECT_EQ(rig.form->Square(12)->ColorValue(), Colors::Blue);

    Type("65"); // no such cell: beep, and the prompt again
    EXPECT_EQ(rig.sound.Count("beep"), 1);
    // The refused number costs no turn: player 1 is still to move, and the "64" typed next is
    // marked '1'.
    EXPECT_EQ(rig.form->Widget<Panel>("panelMovePlayer1")->Caption(), "??");
    Type("6");
    EXPECT_EQ(rig.form->Widget<Panel>("panelMovePlayer1")->Caption(), "6?");
    Type("4");
    EXPECT_EQ(BoardText(rig.Game().CurrentBoard()), Position({{5, '1'}, {12, '2'}, {64, '1'}}));

    // A taken square takes no click: still player 2's turn afterwards.
    Click(rig.form->Square(5));
    // Three moves were made, by players 1, 2 and 1. Had the click on square 5 counted, the turn or
    // the move count would have changed.
    EXPECT_EQ(rig.State().CurrentPlayer, 2);
    EXPECT_EQ(rig.State().MoveCount, 3);
}

TEST_F(MainWindowInputTest, HoverLowersTheEmptySquareUnderTheMouse) {
    StartHumanGame();
    Panel* a = rig.form->Square(1);
    Panel* b = rig.form->Square(2);
    QTest::mouseMove(a, a->rect().center());
    EXPECT_EQ(a->BevelInner(), Bevel::Lowered);
    QTest::mouseMove(b, b->rect().center());
    // Entering the next square raises the one before it, so one square at a time looks pressed.
    EXPECT_EQ(a->BevelInner(), Bevel::Raised);
    EXPECT_EQ(b->BevelInner(), Bevel::Lowered);
    // Between the planes the board panel itself sees the mouse.
    const QPoint gap(a->geometry().left() + 4 * a->width() + a->width() / 2,
                     a->geometry().center().y());
    // The point is half a square beyond the fourth column. With the opening layout that is 10 +
    // 4*19 + 9 = 95, between square 4, which ends at 85, and square 17, which starts at 105. A
    // child found here would make the next step test the wrong widget.
    ASSERT_EQ(rig.form->Widget<Panel>("panelSquares")->childAt(gap), nullptr);
    QTest::mouseMove(rig.form->Widget<Panel>("panelSquares"), gap);
    EXPECT_EQ(b->BevelInner(), Bevel::Raised);
}

TEST_F(MainWindowInputTest, UsersTabSwitchesTheModeButSettingTheIndexDoesNot) {
    QtTabSet* tabs = rig.form->Widget<QtTabSet>("tabsetGameMode");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(rig.State().CurrentMode, 0);
    EXPECT_EQ(rig.form->Widget<Panel>("panelName1")->Caption(), "PLAYER #1");
    EXPECT_FALSE(rig.form->Widget<QtGroupBox>("grpboxSkillLevel")->Visible());
    // Mode switches so far have played the intro too, so later checks compare with this count
    // instead of a fixed number.
    const int intros = rig.sound.Count(RecordingSound::Play(SoundIntro));

    // Set from code, the index moves the tab alone; the mode stays 0, and no intro is played.
    tabs->SetTabIndex(2);
    EXPECT_EQ(rig.State().CurrentMode, 0);
    const QPointF over = tabs->tabRect(2).center();
    QWheelEvent wheel(over, tabs->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tabs, &wheel);
    EXPECT_EQ(tabs->TabIndex(), 2) << "a wheel over the tabs switches nothing";
    EXPECT_EQ(rig.sound.Count(RecordingSound::Play(SoundIntro)), intros);

    rig.form->Widget<QAction>("ComputervsComputer1")->trigger();
    EXPECT_EQ(rig.State().CurrentMode, 2);
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(rig.form->Widget<Panel>("panelName1")->Caption(), "COMP #1");
    // The menu takes the full switch, so the intro plays once more even though the tab already
    // stood at 2.
    EXPECT_EQ(rig.sound.Count(RecordingSound::Play(SoundIntro)), intros + 1);
}

TEST_F(MainWindowInputTest, SkillBarSetsTheComputersLevel) {
    QtScrollBar* bar = rig.form->Widget<QtScrollBar>("ScrollBarSkillLevel");
    EXPECT_EQ(bar->Max(), MaxSkillLevel);
    // A click on the trough moves one level, as a small step does.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->Position(), 3);
    // Mode 1 is Human vs Computer, and entry 2 belongs to player 2, the computer.
    EXPECT_EQ(rig.Game().GameModes()[1].SkillLevel[2], 3);
    EXPECT_EQ(rig.form->Widget<QtGroupBox>("grpboxSkillLevel")->Caption(), "SKILL LEVEL=3");
}

TEST_F(MainWindowInputTest, QuitAndExitCloseTheWindowAndEndTheProgram) {
    // Each way takes the form as an argument, because it is run on a window of its own and not on
    // the fixture's.
    const std::pair<const char*, std::function<void(TForm1&)>> ways[] = {
        {"Quit button", [this](TForm1& f) { Click(f.Widget<QtButton>("btnQuit")); }},
        {"Exit menu item", [](TForm1& f) { f.Widget<QAction>("menuExit")->trigger(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        // A new rig for each way, since closing leaves the window hidden and ClosingDown set,
        // which would spoil the second run.
        MainWindowRig r;
        r.Show();
        ASSERT_TRUE(r.form->isVisible());
        const double before = r.clock.Elapsed();
        close(*r.form);
        EXPECT_FALSE(r.form->isVisible());
        EXPECT_TRUE(r.State().ClosingDown);
        EXPECT_FALSE(r.form->Game().Timer1().Enabled());
        EXPECT_TRUE(r.pump.QuitRequested());
        // Pause(1) ends at the pass that rounds to a second, 0.5 s on; the two clocks of the
        // virtual time may differ in the last bits.
        EXPECT_GE(r.clock.Elapsed() - before, 0.5 - 1e-6) << "the one-second pause comes first";
    }
}

TEST_F(MainWindowInputTest, WindowManagerCloseIsRefusedDuringAGameAndExitsBetweenGames) {
    StartHumanGame();
    // close() sends the form a close event, the same event a request from the window manager leads
    // to.
    rig.form->close();
    Settle();
    EXPECT_TRUE(rig.form->isVisible());
    EXPECT_TRUE(rig.State().GameInProgress);
    EXPECT_FALSE(rig.pump.QuitRequested());

    Click(rig.form->Square(1)); // Forfeit is live from the first move on
    Click(rig.form->Widget<QtButton>("btnStartStop"));
    // The second close must come with no game running, or it would be refused like the first.
    ASSERT_FALSE(rig.State().GameInProgress);
    rig.form->close();
    Settle();
    EXPECT_FALSE(rig.form->isVisible());
    EXPECT_TRUE(rig.State().ClosingDown);
    EXPECT_TRUE(rig.pump.QuitRequested());
}

} // namespace
} // namespace qubrixel::testing
