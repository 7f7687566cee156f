// SPDX-License-Identifier: MIT
// What a screen reader reads of the main window while a game is played by typed cell numbers.
#include "forms/MainWindowRig.h"
#include "forms/ScreenReader.h"
#include "qt/Announcements.h"
#include "qt/GameSummary.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace qubrixel::testing {
namespace {

// Plays the main window through menu actions, button clicks and typed digits, then reads back what
// Qt's accessibility interface reports for squares, panels, tabs and the board summary. The
// fixture shows the window and checks that its first-show steps are done before a test begins, so
// the tests start in Human vs Computer with no game running. Name() delivers the window's pending
// calls before it reads, so a changed name is seen right after the step that caused it. The last
// test compares the access keys in the menu captions instead.
class MainWindowAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.dir.isValid());
        rig.Show();
        ASSERT_TRUE(rig.State().FirstShowDone);
    }
    std::string Name(QWidget* widget) const {
        // The window names its controls again once the step that changed them is done.
        QCoreApplication::sendPostedEvents(rig.form.get(), QEvent::MetaCall);
        // A widget without an interface gives "(none)", so a comparison fails with readable text
        // instead of crashing on a null pointer.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible == nullptr ? "(none)" : accessible->text(QAccessible::Name).toStdString();
    }
    std::string Name(const char* control) const { return Name(rig.form->Widget<QWidget>(control)); }
    void Type(const char* keys) {
        // Keys go to the native window, not to a chosen widget, so the focus decides who gets
        // them, as in real typing. The window must have been shown first, or there may be no
        // handle.
        for (const char* k = keys; *k != '\0'; ++k) {
            QTest::keyClick(rig.form->windowHandle(), *k);
        }
    }

    MainWindowRig rig;
};

TEST_F(MainWindowAccessibilityTest, SquaresAndStatusPanelsSayWhatTheyShowAsTheGameGoesOn) {
    // Sixteen cells make a plane and four a row, counted from 1: 17 - 1 = 1*16 + 0*4 + 0, hence
    // plane 1, row 0, column 0. For cell 64 below, 63 = 3*16 + 3*4 + 3.
    EXPECT_EQ(Name(rig.form->Square(17)), "Square 17, plane 1, row 0, column 0, empty");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rig.form->Square(17))->role(),
              QAccessible::Button);
    EXPECT_EQ(Name("panelInformation"), "Information, Press NEW GAME to begin");
    EXPECT_EQ(Name("panelName1"), "Player 1, HUMAN");
    EXPECT_EQ(Name("panelTimeLeft2"), "Time left, COMPUTER, 5:00");
    EXPECT_EQ(Name("panelWinsPlayer1"), "Wins, HUMAN, 0");
    EXPECT_EQ(Name("panelNumberOfMoves"), "Moves, 0");
    EXPECT_EQ(Name("panelDraws"), "Draws, 0");
    EXPECT_EQ(Name("ScrollBarSkillLevel"), "Skill level");

    // Human vs Human: the names follow the mode's players.
    rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
    EXPECT_EQ(Name("panelTimeLeft1"), "Time left, PLAYER #1, 5:00");
    QTest::mouseClick(rig.form->Widget<QtButton>("btnStartStop"), Qt::LeftButton);
    ASSERT_TRUE(rig.State().GameInProgress);
    EXPECT_EQ(Name("panelInformation"), "Information, PLAYER #1's move");
    EXPECT_EQ(Name("panelMovePlayer1"), "Move, PLAYER #1, ??");

    // One digit is held as "1?"; the second completes cell 17 and plays it with no further key.
    Type("1");
    EXPECT_EQ(Name("panelMovePlayer1"), "Move, PLAYER #1, 1?");
    Type("7");
    EXPECT_EQ(Name(rig.form->Square(17)),
              "Square 17, plane 1, row 0, column 0, PLAYER #1, last move");
    EXPECT_EQ(Name("panelMovePlayer1"), "Move, PLAYER #1, 17");
    EXPECT_EQ(Name("panelInformation"), "Information, PLAYER #2's move");
    EXPECT_EQ(Name("panelNumberOfMoves"), "Moves, 1");
    Type("64");
    EXPECT_EQ(Name(rig.form->Square(64)),
              "Square 64, plane 3, row 3, column 3, PLAYER #2, last move");
    // "last move" has gone over to square 64, so square 17 keeps just its owner.
    EXPECT_EQ(Name(rig.form->Square(17)), "Square 17, plane 1, row 0, column 0, PLAYER #1");

    // The clock of the player to move counts down, and its name with it.
    ASSERT_TRUE(rig.pump.RunUntil(
        [&] { return Name("panelTimeLeft1") != "Time left, PLAYER #1, 5:00"; }, 3.0));
    // The wait ends at the first changed name, so the text must be exactly one second below 5:00.
    EXPECT_EQ(Name("panelTimeLeft1"), "Time left, PLAYER #1, 4:59");
    EXPECT_EQ(Name("panelTimeLeft2"), "Time left, PLAYER #2, 5:00") << "player 2 moved at once";

    // A new game empties the squares again.
    QTest::mouseClick(rig.form->Widget<QtButton>("btnStartStop"), Qt::LeftButton); // forfeit
    // The same button starts and forfeits, so emptying the board takes two clicks.
    ASSERT_FALSE(rig.State().GameInProgress);
    QTest::mouseClick(rig.form->Widget<QtButton>("btnStartStop"), Qt::LeftButton);
    EXPECT_EQ(Name(rig.form->Square(17)), "Square 17, plane 1, row 0, column 0, empty");
}

TEST_F(MainWindowAccessibilityTest, TheGameIsSaidLineByLineAndTheBoardSummaryHoldsTheFocus) {
    rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
    EXPECT_EQ(rig.form->Reader().Lines().LastLine(), "Human vs Human, Press NEW GAME to begin");
    QTest::mouseClick(rig.form->Widget<QtButton>("btnStartStop"), Qt::LeftButton);
    EXPECT_EQ(rig.form->focusWidget(), &rig.form->Reader().Summary());
    Type("22");
    // A move and the prompt that follows it are joined in one line.
    EXPECT_EQ(rig.form->Reader().Lines().LastLine(), "PLAYER #1 22, PLAYER #2's move");
    // The board switched off and on again: the focus stayed on the summary.
    EXPECT_EQ(rig.form->focusWidget(), &rig.form->Reader().Summary());
    // Tab does not carry it on to Forfeit Game, where one Space would end the game.
    QTest::keyClick(rig.form->focusWidget(), Qt::Key_Tab);
    // focusWidget() is asked again for this key, so Backtab goes to whatever has the focus after
    // Tab.
    QTest::keyClick(rig.form->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(rig.form->focusWidget(), &rig.form->Reader().Summary());
    QAccessibleInterface* summary =
        QAccessible::queryAccessibleInterface(&rig.form->Reader().Summary());
    // Must stop here on null, since the text is read through this pointer below.
    ASSERT_NE(summary->textInterface(), nullptr);
    EXPECT_EQ(summary->text(QAccessible::Name), "Board");
    EXPECT_EQ(summary->textInterface()->text(0, -1).toStdString(),
              "PLAYER #2's move, time left PLAYER #1 5:00, PLAYER #2 5:00, #MOVES 1, "
              "last move PLAYER #1 22");
    QTest::mouseClick(rig.form->Widget<QtButton>("btnStartStop"), Qt::LeftButton); // forfeit
    EXPECT_EQ(rig.form->Reader().Lines().LastLine(), "PLAYER #2 forfeits game");
    EXPECT_EQ(rig.form->focusWidget(), rig.form->Widget<QWidget>("btnStartStop"));
}

TEST_F(MainWindowAccessibilityTest,
       WhenTheComputerOpensTheFocusedSummaryDoesNotRunAheadOfTheLines) {
    // One game finished: the computer opens the next, on 17 at once (on this thread: the
    // virtual clock would run on while a worker chose).
    rig.Game().ContextForTests().modes[HumanVsComputer].Wins[2] = 1;
    rig.Game().SetMoveChooser(
        {[](Board&, int, int, const auto&, const auto&) { return 17; }, false});
    QTest::mouseClick(rig.form->Widget<QtButton>("btnStartStop"), Qt::LeftButton);
    ASSERT_EQ(rig.State().MoveCount, 1);
    EXPECT_EQ(rig.form->Reader().Lines().LastLine(), "COMPUTER 17, HUMAN's move");
    // A reader reading the new focus now hears the game as it began, before the lines that
    // tell the computer's move.
    GameSummary& summary = rig.form->Reader().Summary();
    EXPECT_EQ(rig.form->focusWidget(), &summary);
    EXPECT_EQ(summary.Summary().toStdString(), "time left HUMAN 5:00, COMPUTER 5:00, #MOVES 0");
    // Once the player acts, it tells the game as it is.
    Type("x");
    EXPECT_EQ(rig.form->Reader().Lines().LastLine(), "Refused: x is not a digit");
    EXPECT_EQ(summary.Summary().toStdString(),
              "HUMAN's move, time left HUMAN 5:00, COMPUTER 5:00, #MOVES 1, last move COMPUTER 17");
}

TEST_F(MainWindowAccessibilityTest, TheModeTabsAreAListNamedGameModeWithTheSelectedTab) {
    QAccessibleInterface* tabs =
        QAccessible::queryAccessibleInterface(rig.form->Widget<QWidget>("tabsetGameMode"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    EXPECT_EQ(tabs->text(QAccessible::Name), "Game mode");
    // The loop and child(2) below rely on three children, so a wrong count ends the test.
    ASSERT_EQ(tabs->childCount(), 3);
    const char* names[3] = {"Human vs Human", "Human vs Computer", "Computer vs Computer"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* tab = tabs->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name).toStdString(), names[i]);
        // Index 1, Human vs Computer, is the mode the window opens in.
        EXPECT_EQ(tab->state().selected, i == 1) << names[i];
        // Looking the child up again must give the index it was fetched with.
        EXPECT_EQ(tabs->indexOfChild(tab), i);
    }
    // Pressing a tab through assistive technology switches the mode as a click does.
    tabs->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(rig.State().CurrentMode, 2);
    EXPECT_TRUE(tabs->child(2)->state().selected);

    // The skill level is a Tab stop between games.
    EXPECT_EQ(rig.form->Widget<QWidget>("ScrollBarSkillLevel")->focusPolicy(), Qt::TabFocus);
}

TEST_F(MainWindowAccessibilityTest, EveryMenuKeepsItsAccessKeysOnePerItem) {
    const QList<QAction*> menus = rig.form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    std::set<int> top;
    for (QAction* menu : menus) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        ASSERT_FALSE(key.isEmpty()) << menu->text().toStdString();
        // insert() reports false for a key already in the set, which is how a duplicate is caught.
        EXPECT_TRUE(top.insert(key[0].toCombined()).second) << menu->text().toStdString();
        // A fresh set for each menu: one letter may serve in several menus, as C does for "&Copy"
        // and "&Cube", but not twice in one.
        std::set<int> items;
        for (QAction* item : menu->menu()->actions()) {
            const QKeySequence itemKey = QKeySequence::mnemonic(item->text());
            // Separators and captions without "&" give an empty sequence and take no part in the
            // comparison.
            if (!itemKey.isEmpty()) {
                EXPECT_TRUE(items.insert(itemKey[0].toCombined()).second)
                    << item->text().toStdString();
            }
        }
        // Without this, a menu with no access keys would pass the loop unnoticed.
        EXPECT_FALSE(items.empty()) << menu->text().toStdString();
    }
    EXPECT_EQ(QKeySequence::mnemonic(QStringLiteral("&Game")), QKeySequence(Qt::ALT | Qt::Key_G));
}

} // namespace
} // namespace qubrixel::testing
