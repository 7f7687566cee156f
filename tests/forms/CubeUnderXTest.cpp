// SPDX-License-Identifier: MIT
// The cube window on a real X server (run by the cube_under_x tests, also at a scale factor
// of 2): what the screen shows at a cell's projected place after a typed move, a drag that
// turns the picture, a click on a projected cell and the keyboard cursor, each through the
// real windows, focus and event loop. Skipped on any other platform.
#include "forms/Cube.h"
#include "forms/FormWindows.h"
#include "forms/Main.h"
#include "forms/MainWindowRig.h"
#include "game/MainGame.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"
#include "qt/QtDesignValues.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace qubrixel::testing {
namespace {

class CubeUnderX : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs the X server of the cube_under_x tests";
        }
        rig = std::make_unique<Rig>();
        rig->form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rig->form.get()));
        Settle();
        rig->form->Widget<QAction>("HumanvsHuman1")->trigger();
        rig->form->Widget<QAction>("menuCube")->trigger();
        cube = rig->windows.CubeWindow();
        ASSERT_NE(cube, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cube));
        ASSERT_TRUE(QTest::qWaitForWindowActive(cube));
        Settle();
    }
    void TearDown() override {
        if (rig) {
            rig->windows.Detach();
            rig->form.reset();
        }
    }
    static void Settle() {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
        }
        QTest::qWait(50);
    }
    // What the X server shows of the picture, in device pixels.
    QImage Screen() const {
        const QPoint origin = cube->imageCube->mapToGlobal(QPoint(0, 0));
        return cube->screen()
            ->grabWindow(0, origin.x(), origin.y(), cube->imageCube->width(),
                         cube->imageCube->height())
            .toImage();
    }
    QPoint At(int cell) const {
        const ScreenPoint p = cube->imageCube->Projection().Cell(cell).centre;
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    QColor ShownAt(int cell) const {
        const QImage shot = Screen();
        return shot.pixelColor(At(cell) * shot.devicePixelRatio());
    }
    static int Distance(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    }
    // The cell shows the colour of its square rather than the other player's or its own
    // colour before the move. Cells of plane 0, which nothing lies in front of from the
    // usual view, so no other cell's see-through solid tints them.
    ::testing::AssertionResult ShowsItsSquare(int cell, const QColor& before) const {
        const QColor shown = ShownAt(cell);
        const QColor own = ToQColor(rig->form->Square(cell)->ColorValue());
        const int owner =
            rig->form->Game().CurrentBoard().CellOwner[static_cast<std::size_t>(cell)];
        const QColor other = ToQColor(owner == OwnerPlayer1 ? Colors::Blue : Colors::Red);
        if (Distance(shown, own) < Distance(shown, other) &&
            Distance(shown, own) < Distance(shown, before) && Distance(shown, own) < 120) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "cell " << cell << " shows " << shown.name().toStdString() << ", its square "
               << own.name().toStdString() << ", before " << before.name().toStdString();
    }
    void NewGame() {
        QTest::mouseClick(rig->form->Widget<QtButton>("btnStartStop"), Qt::LeftButton);
        ASSERT_TRUE(rig->form->Game().State().GameInProgress);
    }

    struct Rig : MainWindowServices {
        NoPrinter printer;
        FormWindows windows{printer, boxes, module};
        std::unique_ptr<TForm1> form;
        Rig() {
            form = std::make_unique<TForm1>(Services(windows));
            windows.Attach(form->Game());
        }
    };
    std::unique_ptr<Rig> rig;
    TfrmCube* cube = nullptr;
};

TEST_F(CubeUnderX, ATypedMoveShowsInItsSquaresColourAtTheCellsProjectedPlace) {
    EXPECT_FALSE(cube->frameGeometry().intersects(rig->form->frameGeometry()));
    const QColor empty = ShownAt(7);
    NewGame();
    rig->form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig->form.get()));
    QTest::keyClick(rig->form->windowHandle(), '0');
    QTest::keyClick(rig->form->windowHandle(), '7');
    Settle();
    ASSERT_EQ(rig->form->Game().CurrentBoard().CellOwner[7], OwnerPlayer1);
    EXPECT_TRUE(ShowsItsSquare(7, empty));
}

TEST_F(CubeUnderX, TheWindowOpensInsideTheScreenBesideTheBoard) {
    // On a 1280-pixel screen it once opened a pixel past the screen's right edge.
    const QRect area = cube->screen()->availableGeometry();
    const QRect frame = cube->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on " << area.width() << "x" << area.height();
    EXPECT_FALSE(frame.intersects(rig->form->frameGeometry()));
    EXPECT_GE(frame.left(), rig->form->frameGeometry().right()) << "on the board's right";
}

TEST_F(CubeUnderX, ADragTurnsThePicture) {
    const QImage before = Screen();
    TCubePicture* picture = cube->imageCube;
    const QPoint from = picture->rect().center();
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(picture, from + QPoint(8 * step, 3 * step));
    }
    QTest::mouseRelease(picture, Qt::LeftButton, {}, from + QPoint(40, 15));
    Settle();
    EXPECT_NE(picture->View, CubeView{});
    EXPECT_NE(Screen(), before);
    EXPECT_EQ(rig->form->Game().State().MoveCount, 0) << "a drag plays nothing";
}

TEST_F(CubeUnderX, AClickOnAProjectedCellPlaysIt) {
    NewGame();
    const QColor empty = ShownAt(11);
    QTest::mouseClick(cube->imageCube, Qt::LeftButton, {}, At(11));
    Settle();
    EXPECT_EQ(rig->form->Game().CurrentBoard().CellOwner[11], OwnerPlayer1);
    EXPECT_TRUE(ShowsItsSquare(11, empty));
}

TEST_F(CubeUnderX, TheKeyboardCursorPlaysThroughTheWindowsFocus) {
    NewGame();
    cube->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cube));
    EXPECT_EQ(QApplication::focusWidget(), cube->imageCube);
    const QColor empty = ShownAt(6);
    // Keys go to the window; the picture has the focus. Cell 1 -> 2 -> 18 -> 2 -> 6.
    QWindow* window = cube->windowHandle();
    QTest::keyClick(window, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_PageDown);
    QTest::keyClick(window, Qt::Key_PageUp);
    QTest::keyClick(window, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Space);
    Settle();
    EXPECT_EQ(rig->form->Game().CurrentBoard().CellOwner[6], OwnerPlayer1);
    EXPECT_TRUE(ShowsItsSquare(6, empty));
}

TEST_F(CubeUnderX, TabReachesEveryControlAndDigitsTypedAtAnyOfThemPlay) {
    NewGame();
    cube->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cube));
    QWindow* window = cube->windowHandle();
    ASSERT_EQ(QApplication::focusWidget(), cube->imageCube);
    const QWidget* order[] = {cube->trackSpread, cube->chkShowThreats, cube->chkShowNumbers,
                              cube->imageCube};
    for (const QWidget* next : order) {
        QTest::keyClick(window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // The check box has the focus while the first digit is typed, the picture for the second.
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), cube->chkShowNumbers);
    QTest::keyClick(window, '1');
    EXPECT_EQ(rig->form->Widget<Panel>("panelMovePlayer1")->Caption(), "1?");
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, '5');
    Settle();
    EXPECT_EQ(rig->form->Game().CurrentBoard().CellOwner[15], OwnerPlayer1);
    EXPECT_EQ(QApplication::focusWidget(), cube->imageCube);
}

TEST_F(CubeUnderX, TheScreenSaverCoversTheCubeAndTurningItIsNoActivity) {
    rig->settings.Parameters.ScreenDelay = 1;
    const double lastActivity = rig->form->Game().State().LastActivityTime;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(cube->windowHandle(), Qt::Key_Right);
    }
    EXPECT_DOUBLE_EQ(rig->form->Game().State().LastActivityTime, lastActivity);
    ASSERT_TRUE(
        rig->pump.RunUntil([&] { return rig->form->Game().State().ScreenSaverShowing; }, 90));
    Settle();
    const QImage shot = Screen();
    int black = 0;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4) {
            black += shot.pixelColor(x, y) == Qt::black;
        }
    }
    const int samples = ((shot.height() + 3) / 4) * ((shot.width() + 3) / 4);
    EXPECT_GT(black, samples * 95 / 100) << "the saver's black over the cube's picture";
}

TEST_F(CubeUnderX, ThePictureIsPaintedAtTheScreensResolution) {
    const QImage shot = Screen();
    const qreal ratio = cube->devicePixelRatioF();
    ASSERT_EQ(shot.width(), static_cast<int>(cube->imageCube->width() * ratio));
    if (ratio < 2) {
        GTEST_SKIP() << "at a scale factor of 1 every picture is at the screen's resolution";
    }
    // A picture painted at half the resolution and doubled has every pixel twice over; ours
    // has edges that change between the two pixels of a pair.
    int within = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x + 1 < shot.width(); x += 2) {
            within += shot.pixel(x, y) != shot.pixel(x + 1, y);
        }
    }
    EXPECT_GT(within, 100);
}

} // namespace
} // namespace qubrixel::testing
