// SPDX-License-Identifier: MIT
// The cube window over the real main window: opened from the View menu beside the board,
// following the game, turned by the mouse and keys, and playing cells exactly as the
// board's squares do.
#include "forms/Cube.h"
#include "forms/FormWindows.h"
#include "forms/Main.h"
#include "forms/MainWindowRig.h"
#include "forms/Winpatrn.h"
#include "game/GameContext.h"
#include "game/MainGame.h"
#include "qt/Announcements.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"
#include "qt/QtDesignValues.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

namespace qubrixel::testing {
namespace {

// Drives the main window and its cube window together through menu triggers, clicks and keys, then
// reads back the game state, the cube's scene and its painted pixels. Each test builds its own
// rig, opens the cube with OpenCube and, where it needs moves, starts a game between two humans
// afterwards. Input given to the cube must reach the same game as input on the board's squares, so
// one check can read either side. Painting and timed changes come through event loops, so Settle
// or the pump has to run before a test reads what they produce.
struct CubeRig : MainWindowServices {
    NoPrinter printer;
    // Takes the printer declared above it. Members are initialised in the order they are declared,
    // so the printer has to stay first.
    FormWindows windows{printer, boxes, module};
    std::unique_ptr<TForm1> form;

    // The form and the windows need each other, so they are joined in two steps: the form is built
    // with services that name the windows, then the windows are attached to the form's game. The
    // first showing is settled here, so tests start from a window already laid out.
    CubeRig() {
        form = std::make_unique<TForm1>(Services(windows));
        windows.Attach(form->Game());
        form->show();
        Settle();
    }
    // Detaches the windows while the form and its game still exist. With the order reversed they
    // would still be attached to a game whose form is gone.
    ~CubeRig() {
        windows.Detach();
        form.reset();
    }
    static void Settle() {
        // Handling one event can post another, such as a show that leads to a layout and then a
        // paint. Several rounds let such chains run out, and the fixed count keeps the wait
        // bounded.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // Call this before StartHumanGame: the menu command is disabled while a game runs, so the
    // trigger would do nothing. There is no cube window before the first trigger, and the result
    // is dereferenced without a check.
    TfrmCube& OpenCube() {
        form->Widget<QAction>("menuCube")->trigger();
        Settle();
        return *windows.CubeWindow();
    }
    // The start button is a toggle: clicked during a game it forfeits, so call this only when none
    // is running. The ASSERT leaves this helper only, and the calling test goes on after a
    // failure.
    void StartHumanGame() {
        form->Widget<QAction>("HumanvsHuman1")->trigger();
        form->Widget<QtButton>("btnStartStop")->click();
        ASSERT_TRUE(State().GameInProgress);
    }
    GameState& State() { return form->Game().ContextForTests().state; }
    void ClickSquare(int cell) {
        Panel* square = form->Square(cell);
        QTest::mouseClick(square, Qt::LeftButton, {}, square->rect().center());
    }
    // Gives the centre of the cell's ball in the picture's logical coordinates, cut to whole
    // pixels. It holds for the current view and size only, so ask again after a turn, zoom or
    // resize. To index a grabbed image, multiply it by the image's device pixel ratio.
    static QPoint At(TfrmCube& cube, int cell) {
        const ScreenPoint p = cube.imageCube->Projection().Cell(cell).centre;
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    // Sends the key straight to the picture, wherever the focus is; Type follows the focus
    // instead.
    static void Key(TfrmCube& cube, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(cube.imageCube, key, mods);
    }
    // Digits typed into the cube window at the control that has its focus.
    static void Type(TfrmCube& cube, const char* digits) {
        // A window remembers which of its children has the focus, so after a Tab the digits go to
        // the slider. The picture is the fallback when no child has it.
        QWidget* at = cube.focusWidget() != nullptr ? cube.focusWidget() : cube.imageCube;
        for (const char* d = digits; *d != '\0'; ++d) {
            QTest::keyClick(at, *d);
        }
    }
    std::string MovePanel(int player) {
        return form->Widget<Panel>(player == 1 ? "panelMovePlayer1" : "panelMovePlayer2")
            ->Caption();
    }
};

TEST(Cube, TheViewMenuOpensOneModelessResizableWindowBesideTheBoardAndRaisesIt) {
    CubeRig rig;
    QAction* menuCube = rig.form->Widget<QAction>("menuCube");
    ASSERT_NE(menuCube, nullptr);
    EXPECT_EQ(rig.windows.CubeWindow(), nullptr) << "made on first use";
    TfrmCube& cube = rig.OpenCube();
    EXPECT_TRUE(cube.isVisible());
    EXPECT_TRUE(cube.isWindow());
    EXPECT_EQ(qobject_cast<QDialog*>(&cube), nullptr);
    EXPECT_FALSE(cube.isModal());
    EXPECT_EQ(cube.windowTitle(), "Cube");
    // Equal minimum and maximum sizes would fix the window's size.
    EXPECT_NE(cube.minimumSize(), cube.maximumSize()) << "resizable";
    EXPECT_FALSE(cube.frameGeometry().intersects(rig.form->frameGeometry()))
        << "it must not cover the board";
    EXPECT_EQ(QApplication::focusWidget(), cube.imageCube);

    cube.close();
    menuCube->trigger();
    // Comparing addresses shows that closing keeps the window object and the menu brings the same
    // one back, so the reference taken above stays valid.
    EXPECT_EQ(rig.windows.CubeWindow(), &cube);
    EXPECT_TRUE(cube.isVisible());

    // Locked while a game runs, like every menu command; the window stays open and live.
    rig.StartHumanGame();
    EXPECT_FALSE(menuCube->isEnabled());
    EXPECT_TRUE(cube.isVisible());
    rig.ClickSquare(1);
    rig.form->Widget<QtButton>("btnStartStop")->click(); // forfeit
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_TRUE(menuCube->isEnabled());
    // The forfeit ends the game but leaves its marks on show. The scene's arrays are indexed by
    // cell number, counted from 1.
    EXPECT_EQ(cube.imageCube->Scene.owner[1], OwnerPlayer1);
}

TEST(Cube, APictureOfTheMoveInItsSquaresColourAtTheCellsPlace) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    rig.StartHumanGame();
    rig.ClickSquare(22);
    CubeRig::Settle();
    const QImage picture = cube.imageCube->grab().toImage();
    const QPoint at = CubeRig::At(cube, 22) * picture.devicePixelRatio();
    const QColor seen = picture.pixelColor(at);
    const QColor square = ToQColor(rig.form->Square(22)->ColorValue());
    // The ball is shaded, so its centre only comes near the square's flat colour. With a tolerance
    // of 60, a channel of 255 on the square accepts 195 and up here.
    EXPECT_NEAR(seen.red(), square.red(), 60);
    EXPECT_NEAR(seen.green(), square.green(), 60);
    EXPECT_NEAR(seen.blue(), square.blue(), 60);
    EXPECT_EQ(cube.imageCube->Scene.lastMove, 22);
}

TEST(Cube, AClickPlaysACellOnlyWhereItsSquareWouldTakeTheClick) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
    // No game: nothing happens, not even a beep.
    rig.sound.calls.clear();
    QTest::mouseClick(cube.imageCube, Qt::LeftButton, {}, CubeRig::At(cube, 43));
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(43));
    // A mouse click that cannot play stays silent, while a refused Space or Return beeps, as the
    // keyboard test checks.
    EXPECT_EQ(rig.sound.Count("beep"), 0);

    rig.form->Widget<QtButton>("btnStartStop")->click();
    QTest::mouseClick(cube.imageCube, Qt::LeftButton, {}, CubeRig::At(cube, 43));
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[43], OwnerPlayer1);
    EXPECT_EQ(rig.State().CurrentPlayer, 2);
    EXPECT_EQ(rig.form->Widget<Panel>("panelMovePlayer1")->Caption(), "43");
    // Taken: as on the board, where the square is disabled.
    QTest::mouseClick(cube.imageCube, Qt::LeftButton, {}, CubeRig::At(cube, 43));
    EXPECT_EQ(rig.State().CurrentPlayer, 2);
    // The count is checked beside the player, since two extra moves would bring the turn back to
    // player 2 unnoticed.
    EXPECT_EQ(rig.State().MoveCount, 1);
    // Between cells: nothing.
    QTest::mouseClick(cube.imageCube, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(rig.State().MoveCount, 1);
}

TEST(Cube, TheKeyboardCursorPlaysAndIsRefusedWithTheBeepWhereTheBoardWouldBe) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    rig.StartHumanGame();
    // From cell 1: a column right, a row down, a plane down: cell 22.
    CubeRig::Key(cube, Qt::Key_Right, Qt::ControlModifier);
    CubeRig::Key(cube, Qt::Key_Down, Qt::ControlModifier);
    CubeRig::Key(cube, Qt::Key_PageDown);
    // A column adds 1, a row 4 and a plane 16, so the cursor goes 1, 2, 6, 22. The spoken text
    // counts plane, row and column from 0: 22 is 1 + 16 + 4 + 1.
    EXPECT_EQ(cube.imageCube->Cursor.Cell(), 22);
    EXPECT_EQ(cube.imageCube->View, CubeView{}) << "Ctrl and the arrows do not turn";
    // Each step of the cursor is said, so a reader's user hears where it is.
    EXPECT_EQ(cube.CursorLines().LastLine(), "Square 22, plane 1, row 1, column 1, empty");
    rig.sound.calls.clear();
    CubeRig::Key(cube, Qt::Key_Space);
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[22], OwnerPlayer1);
    EXPECT_EQ(cube.imageCube->accessibleName(), "Square 22, plane 1, row 1, column 1, PLAYER #1");
    EXPECT_EQ(rig.sound.Count("beep"), 0);
    // Taken now: Return is refused with the error beep, the turn stays.
    CubeRig::Key(cube, Qt::Key_Return);
    EXPECT_EQ(rig.sound.Count("beep"), 1);
    EXPECT_EQ(rig.State().CurrentPlayer, 2);
    // One plane up from 22 is cell 6, which is empty, so player 2's Enter is accepted.
    CubeRig::Key(cube, Qt::Key_PageUp);
    CubeRig::Key(cube, Qt::Key_Enter);
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[6], OwnerPlayer2);
    // Outside a human's turn: refused too.
    rig.form->Widget<QtButton>("btnStartStop")->click();
    ASSERT_FALSE(rig.State().GameInProgress);
    // Two planes down from 6 is cell 38, also empty. The refusal that follows can then only come
    // from there being no game, not from a taken cell.
    CubeRig::Key(cube, Qt::Key_PageDown);
    CubeRig::Key(cube, Qt::Key_PageDown);
    CubeRig::Key(cube, Qt::Key_Space);
    // The count runs on from the refused Return: that beep, the forfeit's, and the one for Space.
    EXPECT_EQ(rig.sound.Count("beep"), 3) << "the forfeit's and the refusal's";
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(38));
}

TEST(Cube, KeysAndTheMouseTurnZoomAndSpreadWhileThePictureKeepsTheFocus) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    TCubePicture& picture = *cube.imageCube;
    const double lastActivity = rig.State().LastActivityTime;
    CubeRig::Key(cube, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(picture.View.yaw, CubeView::DefaultYaw + 10);
    CubeRig::Key(cube, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(picture.View.pitch, CubeView::DefaultPitch - 10);
    // Plus and Equal share a key on many keyboards, so zooming in must work with or without Shift.
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Equal}) {
        const double before = picture.View.zoom;
        CubeRig::Key(cube, key);
        EXPECT_GT(picture.View.zoom, before);
    }
    const double zoomed = picture.View.zoom;
    CubeRig::Key(cube, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_LT(picture.View.zoom, zoomed);
    // The slider's steps from the least spread; the default is 16 of them.
    const int defaultStep = static_cast<int>(
        std::lround((CubeView::DefaultSpread - CubeView::MinSpread) / CubeView::SpreadStep));
    // The step is rounded, not cut, because a quotient of 15.999 from floating-point division
    // would otherwise become 15.
    ASSERT_EQ(cube.trackSpread->value(), defaultStep);
    CubeRig::Key(cube, Qt::Key_BracketRight);
    EXPECT_EQ(cube.trackSpread->value(), defaultStep + 1) << "the slider follows the keys";
    cube.trackSpread->setValue(0);
    EXPECT_DOUBLE_EQ(picture.View.spread, CubeView::MinSpread);

    const QImage before = picture.grab().toImage();
    const QPoint from = picture.rect().center();
    QTest::mousePress(&picture, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
        // A move during a drag names no button as its cause but lists the left one as held. The
        // hover test sends the same event with no button held, which must not count as a drag.
        QMouseEvent move(QEvent::MouseMove, from + QPoint(10 * step, 5 * step),
                         picture.mapToGlobal(from + QPoint(10 * step, 5 * step)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&picture, &move);
    }
    // Released where the fourth step ended, at 4 times (10, 5), so the release adds no further
    // movement.
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, from + QPoint(40, 20));
    EXPECT_NE(picture.grab().toImage(), before) << "a drag turns the picture";

    // A click on the check box or the slider leaves the focus where it is; Tab reaches them.
    EXPECT_EQ(cube.trackSpread->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(cube.chkShowThreats->focusPolicy(), Qt::TabFocus);
    QTest::mouseClick(cube.chkShowThreats, Qt::LeftButton);
    EXPECT_TRUE(cube.chkShowThreats->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &picture);
    // Sent to the window and not to a control, since an access key has to work wherever the focus
    // is.
    QTest::keyClick(cube.windowHandle(), Qt::Key_T, Qt::AltModifier);
    // An access key clicks after the button's short press animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cube.chkShowThreats->isChecked(); }, 1000))
        << "Alt+T";
    EXPECT_EQ(QApplication::focusWidget(), &picture);
    CubeRig::Key(cube, Qt::Key_Home);
    EXPECT_EQ(picture.View, CubeView{});
    // The slider was set to 0 above, so this shows that Home moves the slider back along with the
    // view.
    EXPECT_EQ(cube.trackSpread->value(), defaultStep);
    // Using the window is no activity for the screen saver.
    EXPECT_DOUBLE_EQ(rig.State().LastActivityTime, lastActivity);
}

TEST(Cube, ThePictureIsRedrawnOnlyWhenTheGameOrTheViewChanges) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    TCubePicture& picture = *cube.imageCube;
    CubeRig::Settle();
    // Taken after the opening paints have settled; a late one would otherwise be counted against
    // the steps below.
    const int painted = picture.PaintCount();
    ASSERT_GT(painted, 0);
    // Ticks between games, with nothing blinking on the board.
    rig.pump.RunUntil([] { return false; }, 3);
    CubeRig::Settle();
    EXPECT_EQ(picture.PaintCount(), painted);
    cube.MoveMade(1, 1); // a call that changes nothing shown
    CubeRig::Settle();
    EXPECT_EQ(picture.PaintCount(), painted);
    CubeRig::Key(cube, Qt::Key_Left);
    CubeRig::Settle();
    // Exactly one more: no paint would leave a stale picture, and two would mean a redundant
    // redraw.
    EXPECT_EQ(picture.PaintCount(), painted + 1);
}

TEST(Cube, HoverShowsTheCellAndAWonLineAndThreatsAreInTheScene) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    QMouseEvent hover(QEvent::MouseMove, CubeRig::At(cube, 17),
                      cube.imageCube->mapToGlobal(CubeRig::At(cube, 17)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cube.imageCube, &hover);
    EXPECT_EQ(cube.lblCell->text(), "Cell 17");
    EXPECT_EQ(cube.imageCube->Scene.hover, 17);

    cube.chkShowThreats->setChecked(true);
    rig.StartHumanGame();
    for (int cell : {1, 5, 2, 6, 3}) { // player 1 threatens line 1, then takes it
        rig.ClickSquare(cell);
    }
    EXPECT_EQ(cube.imageCube->Scene.threats, (std::vector<ThreatLine>{{1, 1}}));
    // Player 2 plays 9, which leaves cell 4 open for player 1 to complete the line.
    rig.ClickSquare(9);
    rig.ClickSquare(4);
    // The line is the game's after the pause that follows a win; the next blink shows it.
    EXPECT_TRUE(rig.pump.RunUntil([&] { return cube.imageCube->Scene.wonLine == 1; }, 5));
    EXPECT_EQ(cube.imageCube->Scene.lastMove, 0);
    // The bar blinks with the line's squares.
    const bool lit = cube.imageCube->Scene.raised[1];
    rig.pump.RunUntil([] { return false; }, 0.6);
    EXPECT_NE(cube.imageCube->Scene.raised[1], lit);
}

TEST(Cube, AModesNewColoursShowInTheCubeAsOnTheBoard) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    // What the Parameters dialog writes, then the mode switch that follows it.
    const std::string ini = rig.dir.filePath(QStringLiteral("qubrixel.INI")).toStdString();
    // Written before StartHumanGame, whose mode switch brings the new colours in. 65280 is
    // 0x00FF00, pure green whether red is the highest or the lowest byte.
    ASSERT_TRUE(rig.profile.WriteString(ini, "HUMAN_VS_HUMAN", "1COLORFONT", "65280"));
    rig.StartHumanGame();
    rig.ClickSquare(27);
    EXPECT_EQ(rig.form->Square(27)->ColorValue(), 65280u);
    EXPECT_EQ(cube.imageCube->Scene.color[27], 65280u);
    const QImage picture = cube.imageCube->grab().toImage();
    const QColor seen = picture.pixelColor(CubeRig::At(cube, 27) * picture.devicePixelRatio());
    // Shading changes the brightness, so green is compared with the other two channels and not
    // with a fixed value.
    EXPECT_GT(seen.green(), 2 * std::max(seen.red(), seen.blue())) << seen.name().toStdString();
}

TEST(Cube, ThePatternsViewersLineShowsInTheCubeAsOnTheBoard) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    bool seen = false;
    // The trigger below does not return while the modal viewer is open, so the checks are queued
    // first and run inside the viewer's own event loop. They must end by clicking OK, or the
    // trigger would never return.
    QTimer::singleShot(0, [&] {
        auto* viewer = qobject_cast<TfrmWinningPatterns*>(QApplication::activeModalWidget());
        ASSERT_NE(viewer, nullptr);
        viewer->scrollbarWinningPatterns->setValue(17); // line 2: cells 1, 5, 9, 13
        seen = cube.imageCube->Scene.owner[5] == OwnerPattern &&
               cube.imageCube->Scene.color[5] == Colors::Green;
        viewer->bitbtnOK->click();
    });
    rig.form->Widget<QAction>("menuWinningPatterns")->trigger();
    // Guards against the queued checks stopping early: an ASSERT inside the lambda leaves only the
    // lambda, and the flag then stays false.
    EXPECT_TRUE(seen);
    for (int cell = 1; cell <= CellCount; ++cell) {
        const bool inLine = cell == 1 || cell == 5 || cell == 9 || cell == 13;
        EXPECT_EQ(cube.imageCube->Scene.owner[static_cast<std::size_t>(cell)] == OwnerPattern,
                  inLine)
            << cell;
    }
    EXPECT_TRUE(cube.isVisible()) << "the cube stays open beside the modal viewer";
}

TEST(Cube, DigitsTypedInTheCubeEnterACellExactlyAsOnTheBoard) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
    rig.sound.calls.clear();
    CubeRig::Type(cube, "22");
    EXPECT_EQ(rig.sound.Count("beep"), 0) << "no game: the digits do nothing, as on the board";
    rig.StartHumanGame();
    CubeRig::Type(cube, "2");
    EXPECT_EQ(rig.MovePanel(1), "2?");
    CubeRig::Type(cube, "2");
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[22], OwnerPlayer1);
    EXPECT_EQ(rig.MovePanel(1), "22");
    EXPECT_EQ(rig.State().CurrentPlayer, 2);

    // The board's refusals, with its beep and "??": past 64, a first digit of 7, a taken
    // cell, "00".
    struct Refusal {
        const char* typed;
    } refusals[] = {{"65"}, {"7"}, {"22"}, {"00"}};
    int beeps = 0;
    for (const Refusal& r : refusals) {
        CubeRig::Type(cube, r.typed);
        // The expected count rises by one for each entry, so it catches a missing beep as well as
        // a second one. "7" is refused at its first digit, since no cell starts with it, and must
        // leave nothing pending for the "22" that follows.
        EXPECT_EQ(rig.sound.Count("beep"), ++beeps) << r.typed;
        EXPECT_EQ(rig.MovePanel(2), "??") << r.typed;
        EXPECT_EQ(rig.State().CurrentPlayer, 2) << r.typed;
    }
    // From the slider too, once Tab has moved the focus there.
    QTest::keyClick(cube.imageCube, Qt::Key_Tab);
    // Type follows the focus, so without this check the digits could go to the picture and the
    // test would pass without trying the slider.
    ASSERT_EQ(cube.focusWidget(), cube.trackSpread);
    CubeRig::Type(cube, "09");
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[9], OwnerPlayer2);
    EXPECT_EQ(rig.sound.Count("beep"), beeps);
}

TEST(Cube, TheCubesOwnKeysAfterAFirstDigitClearItWithoutABeepAndStillAct) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    rig.StartHumanGame();
    TCubePicture& picture = *cube.imageCube;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::function<bool()> acted;
    };
    const CubeView start = picture.View;
    // The order matters, as each case starts from the state the last one left. The cursor goes 1,
    // 2, 6, 22, 6; Minus undoes Plus to a zoom of exactly 1; the brackets cancel out; and Home
    // restores the view so that the last two turns can be told from the start.
    const Case cases[] = {
        {Qt::Key_Left, {}, [&] { return picture.View.yaw != start.yaw; }},
        {Qt::Key_Up, {}, [&] { return picture.View.pitch != start.pitch; }},
        {Qt::Key_Right, Qt::ControlModifier, [&] { return picture.Cursor.Cell() == 2; }},
        {Qt::Key_Down, Qt::ControlModifier, [&] { return picture.Cursor.Cell() == 6; }},
        {Qt::Key_PageDown, {}, [&] { return picture.Cursor.Cell() == 22; }},
        {Qt::Key_PageUp, {}, [&] { return picture.Cursor.Cell() == 6; }},
        {Qt::Key_Plus, {}, [&] { return picture.View.zoom > 1; }},
        {Qt::Key_Minus, {}, [&] { return picture.View.zoom == 1; }},
        {Qt::Key_Equal, {}, [&] { return picture.View.zoom > 1; }},
        {Qt::Key_BracketRight, {}, [&] { return picture.View.spread > start.spread; }},
        {Qt::Key_BracketLeft, {}, [&] { return picture.View.spread == start.spread; }},
        {Qt::Key_Home, {}, [&] { return picture.View == CubeView{}; }},
        {Qt::Key_Right, {}, [&] { return picture.View.yaw != start.yaw; }},
        {Qt::Key_Down, {}, [&] { return picture.View.pitch != start.pitch; }},
    };
    rig.sound.calls.clear();
    for (const Case& c : cases) {
        // 3 can begin a cell number, 30 to 39, so it stays pending until the key under test
        // arrives.
        CubeRig::Type(cube, "3");
        ASSERT_EQ(rig.MovePanel(1), "3?");
        CubeRig::Key(cube, c.key, c.mods);
        EXPECT_EQ(rig.MovePanel(1), "??") << c.key;
        EXPECT_TRUE(c.acted()) << c.key;
    }
    EXPECT_EQ(rig.sound.Count("beep"), 0);
    // Space and Return play the cell under the cursor, not "3" and the cursor's digits.
    CubeRig::Type(cube, "3");
    CubeRig::Key(cube, Qt::Key_Space);
    // The cursor has been on 6 since Page Up, as Home resets the view and not the cursor.
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[6], OwnerPlayer1);
    CubeRig::Type(cube, "3");
    EXPECT_EQ(rig.MovePanel(2), "3?");
    CubeRig::Key(cube, Qt::Key_Return);
    EXPECT_EQ(rig.MovePanel(2), "??");
    EXPECT_EQ(rig.sound.Count("beep"), 1) << "the cursor's cell is taken: its refusal alone";
    // Take back after a digit: the digit goes, then the move.
    CubeRig::Type(cube, "3");
    QTest::keyClick(cube.imageCube, Qt::Key_Z, Qt::ControlModifier);
    // Cell 6 was the only move played, so taking it back empties the record and returns the turn
    // to player 1.
    EXPECT_EQ(rig.State().MoveCount, 0);
    EXPECT_EQ(rig.MovePanel(1), "??");
    EXPECT_EQ(rig.sound.Count("beep"), 1);
}

TEST(Cube, TheHintsTextShowsInTheCubeAsInTheMoveRecord) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    rig.StartHumanGame();
    // Player 1 threatens line 1 at cell 04: player 2's hint blocks it.
    for (const char* cell : {"01", "17", "02", "18", "03"}) {
        CubeRig::Type(cube, cell);
    }
    // Five moves in, player 1 has 1, 2 and 3, player 2 has 17 and 18, and player 2 is to move.
    ASSERT_EQ(rig.State().MoveCount, 5);
    EXPECT_TRUE(cube.lblHint->text().isEmpty());
    QTest::keyClick(cube.imageCube, Qt::Key_H, Qt::ControlModifier);
    // The hint arrives some time after the key, so both loops are run until its text appears. The
    // limit turns a hint that never comes into a failed check instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (cube.lblHint->text().isEmpty() && std::chrono::steady_clock::now() < until) {
        rig.pump.ProcessMessages();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(cube.lblHint->text(), "Hint for PLAYER #2: 04, blocks a line of three");
    EXPECT_EQ(cube.imageCube->Scene.hint, 4);
    CubeRig::Type(cube, "04");
    EXPECT_TRUE(cube.lblHint->text().isEmpty());
}

TEST(Cube, ShowNumbersPutsEachCellsNumberOnItsBallAndIsNotStored) {
    CubeRig rig;
    TfrmCube& cube = rig.OpenCube();
    const QString ini = rig.dir.filePath(QStringLiteral("qubrixel.INI"));
    QFile file(ini);
    // A settings file that cannot be opened counts as empty. The bytes are compared again at the
    // end, after the check box has been switched on and off.
    const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    EXPECT_EQ(cube.chkShowNumbers->text(), "Show &numbers");
    EXPECT_FALSE(cube.chkShowNumbers->isChecked());
    // Its access key, as Show threats has its own, and the focus stays on the picture.
    QTest::keyClick(cube.windowHandle(), Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cube.chkShowNumbers->isChecked(); }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), cube.imageCube);
    EXPECT_TRUE(cube.imageCube->Scene.numbers);
    // Dark strokes of the digits inside cell 1's light ball, none there without them.
    const auto darkNear = [&](int cell) {
        // Grabbing renders the widget at once, so a change of the check box shows without settling
        // first.
        const QImage shot = cube.imageCube->grab().toImage();
        const ProjectedCell p = cube.imageCube->Projection().Cell(cell);
        const qreal ratio = shot.devicePixelRatio();
        int dark = 0;
        // Samples a square reaching half a radius each way from the centre. Its corners lie about
        // 0.71 of a radius out, so the ball's outline stays outside. Steps of half a logical pixel
        // reach each device pixel at a ratio of 2.
        for (double y = p.centre.y - p.radius / 2; y <= p.centre.y + p.radius / 2; y += 0.5) {
            for (double x = p.centre.x - p.radius / 2; x <= p.centre.x + p.radius / 2; x += 0.5) {
                dark += shot.pixelColor(
                                QPoint(static_cast<int>(x * ratio), static_cast<int>(y * ratio)))
                            .lightness() < 100;
            }
        }
        return dark;
    };
    EXPECT_GT(darkNear(7), 0);
    cube.chkShowNumbers->setChecked(false);
    // The same area has no dark pixel once the numbers are off, so those counted before were the
    // digits and not the shading.
    EXPECT_EQ(darkNear(7), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the settings file holds nothing of the cube";
}

} // namespace
} // namespace qubrixel::testing
