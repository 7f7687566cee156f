// SPDX-License-Identifier: MIT
// The winning patterns viewer over the real main window's board.
#include "forms/Winpatrn.h"
#include "forms/MainWindowRig.h"
#include "game/WinningPatterns.h"
#include "qt/Announcements.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qubrixel::testing {
namespace {

// Drives the winning patterns form against a shown main window and checks that the two stay in
// step. The tests build the form from the game's rules object and move its scroll bar by slider
// actions, keys or setValue. They then read the result in the form's number label, in the green
// squares of the main window and in the accessible text. The first showing must be done before a
// test body runs, so SetUp asserts it.
class WinningPatternsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Show();
        ASSERT_TRUE(rig.State().FirstShowDone);
    }
    // The cells whose squares on the main window are green.
    std::vector<int> GreenSquares() {
        std::vector<int> cells;
        // Scans upwards, so the result is in ascending order and can be compared with a sorted
        // list such as 16, 27, 38, 49.
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (rig.form->Square(cell)->ColorValue() == Colors::Green) {
                cells.push_back(cell);
            }
        }
        return cells;
    }

    // Each test holds its form as a local, so the form is destroyed before the rig whose game it
    // was built on.
    MainWindowRig rig;
};

TEST_F(WinningPatternsWindow, ControlsAtTheirDesignedPlaces) {
    TfrmWinningPatterns form(rig.Game().WinningPatternsRules());
    EXPECT_EQ(form.windowTitle(), "Winning Patterns");
    EXPECT_EQ(form.size(), QSize(268, 66));
    EXPECT_EQ(form.font().pixelSize(), 13);
    EXPECT_EQ(form.lblWinningPattern->Caption(), "Winning Pattern #");
    EXPECT_EQ(form.lblWinningPattern->pos(), QPoint(24, 8));
    // The form is not shown here, so the label still has its designed text "01"; showing replaces
    // it with "1", without the zero.
    EXPECT_EQ(form.lblWinPatternNumber->Caption(), "01");
    EXPECT_EQ(form.lblWinPatternNumber->pos(), QPoint(144, 8));
    QScrollBar& bar = *form.scrollbarWinningPatterns;
    EXPECT_EQ(bar.geometry(), QRect(16, 32, 165, 21));
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.minimum(), 1);
    // A 4x4x4 cube has 76 lines of four: 48 straight ones, 24 diagonals within a plane and 4
    // through the cube.
    EXPECT_EQ(bar.maximum(), 76);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(bar.pageStep(), 10);
    EXPECT_EQ(form.bitbtnOK->text(), "OK");
    EXPECT_EQ(form.bitbtnOK->geometry(), QRect(192, 24, 57, 29));
    EXPECT_FALSE(form.bitbtnOK->icon().isNull());
}

TEST_F(WinningPatternsWindow, ShowingResetsTheBoardAndShowsPatternOne) {
    rig.Game().SelectModeFromMenu(HumanVsHuman);
    rig.Game().btnStartStopClick();
    rig.Game().SquareClick(30);
    rig.Game().btnStartStopClick(); // forfeit, the mark stays on the board
    // Without a mark left on 30, the later check that 30 is empty would pass even if showing the
    // form reset nothing. Cell 30 is not in pattern 1, so the pattern does not cover it.
    ASSERT_FALSE(rig.Game().CurrentBoard().IsEmpty(30));

    TfrmWinningPatterns form(rig.Game().WinningPatternsRules());
    form.show();
    EXPECT_EQ(form.lblWinPatternNumber->Caption(), "1");
    EXPECT_EQ(GreenSquares(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(rig.Game().CurrentBoard().IsEmpty(30));
    EXPECT_FALSE(rig.form->Square(1)->isEnabled());
    EXPECT_EQ(rig.form->Square(1)->BevelInner(), Bevel::Lowered);
}

TEST_F(WinningPatternsWindow, PageStepsStopAtTheEndsAndEachStepShowsFourSquares) {
    TfrmWinningPatterns form(rig.Game().WinningPatternsRules());
    form.show();
    QScrollBar& bar = *form.scrollbarWinningPatterns;
    struct Step {
        int from;
        QAbstractSlider::SliderAction action;
        int to;
    };
    // Pages are 10 wide and stop at the limits: 70 would reach 80 and stops at 76, while 66 lands
    // on 76 exactly; 5 would reach -5 and stops at 1, while 11 lands on 1 exactly.
    for (const Step s : {Step{70, QAbstractSlider::SliderPageStepAdd, 76},
                         Step{66, QAbstractSlider::SliderPageStepAdd, 76},
                         Step{65, QAbstractSlider::SliderPageStepAdd, 75},
                         Step{5, QAbstractSlider::SliderPageStepSub, 1},
                         Step{11, QAbstractSlider::SliderPageStepSub, 1},
                         Step{40, QAbstractSlider::SliderSingleStepAdd, 41},
                         Step{76, QAbstractSlider::SliderSingleStepAdd, 76}}) {
        bar.setValue(s.from);
        bar.triggerAction(s.action);
        EXPECT_EQ(bar.value(), s.to) << "from " << s.from;
        EXPECT_EQ(form.lblWinPatternNumber->Caption(), std::to_string(s.to));
        // Exactly four means that the squares of the pattern before were cleared; otherwise the
        // green ones would pile up from step to step.
        EXPECT_EQ(GreenSquares().size(), 4U);
    }
    bar.setValue(76);
    EXPECT_EQ(GreenSquares(), (std::vector<int>{16, 27, 38, 49}));
    // The keyboard steps as well.
    form.activateWindow();
    bar.setFocus();
    // A widget has the application's focus only while its window is active, and the keys below are
    // sent to the window, which passes them to the focused bar.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), &bar);
    struct Key {
        Qt::Key key;
        int to;
    };
    // Each key starts from where the last one left the bar, so the order matters: 76, 75, 65, 66,
    // 76, 1, 2, 76, 75.
    for (const Key k : {Key{Qt::Key_Left, 75}, Key{Qt::Key_PageUp, 65}, Key{Qt::Key_Right, 66},
                        Key{Qt::Key_PageDown, 76}, Key{Qt::Key_Home, 1}, Key{Qt::Key_Down, 2},
                        Key{Qt::Key_End, 76}, Key{Qt::Key_Up, 75}}) {
        QTest::keyClick(form.windowHandle(), k.key);
        EXPECT_EQ(bar.value(), k.to) << k.key;
    }
    EXPECT_EQ(form.lblWinPatternNumber->Caption(), "75");
    EXPECT_EQ(GreenSquares(), (std::vector<int>{13, 26, 39, 52}));

    // Closed, the board goes on showing the last pattern.
    form.bitbtnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(GreenSquares(), (std::vector<int>{13, 26, 39, 52}));
}

// A reader hears the number and then the four cells it stands for; the number is described by
// them.
TEST_F(WinningPatternsWindow, EachPatternIsSaidAndDescribedByItsCells) {
    TfrmWinningPatterns form(rig.Game().WinningPatternsRules());
    form.show();
    QScrollBar& bar = *form.scrollbarWinningPatterns;
    struct Case {
        int pattern;
        const char* cells;
    };
    // The bar is already at 1 after showing, so the first case checks the text set by showing
    // itself. The last case comes back from 76 and expects pattern 1 to be said again.
    for (const Case c : {Case{1, "Squares 01, 02, 03, 04"}, Case{17, "Squares 01, 05, 09, 13"},
                         Case{41, "Squares 01, 17, 33, 49"}, Case{76, "Squares 16, 27, 38, 49"},
                         Case{1, "Squares 01, 02, 03, 04"}}) {
        bar.setValue(c.pattern);
        EXPECT_EQ(form.lblWinPatternNumber->Caption(), std::to_string(c.pattern));
        QAccessibleInterface* number =
            QAccessible::queryAccessibleInterface(form.lblWinPatternNumber);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(QAccessible::Description), c.cells) << c.pattern;
        // The same words must arrive by two ways: as the description of the number label and as
        // the last line spoken.
        EXPECT_EQ(form.CellLines().LastLine(), c.cells) << c.pattern;
    }
}

} // namespace
} // namespace qubrixel::testing
