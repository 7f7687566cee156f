// SPDX-License-Identifier: MIT
// The screen saver's window: full screen and black, the icon where the rules put it, and
// dismissed by real mouse and key events, also above an open modal dialog.
#include "forms/Scrnsav.h"
#include "game/GameState.h"
#include "game/ScreenSaver.h"
#include "platform/Random.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace qubrixel {
namespace {

class ScreenSaverWindow : public ::testing::Test {
protected:
    ScreenSaverWindow() { QCursor::setPos(QPoint(200, 150)); }
    ~ScreenSaverWindow() override { form.hide(); }

    // As the main timer shows it.
    void Show() {
        state.ScreenSaverShowing = true;
        form.ShowScreenSaver();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // The mouse moved to a place on the screen, as the window system reports it.
    void MoveMouseTo(QPoint global) {
        QCursor::setPos(global);
        QTest::mouseMove(form.windowHandle(), form.mapFromGlobal(global));
        QCoreApplication::processEvents();
    }

    GameState state;
    Random random{5};
    ScreenSaver rules{state, random};
    TfrmScrnSav form{rules};
};

TEST_F(ScreenSaverWindow, HiddenAtFirstThenBlackFullScreenWithTheIconCentredAndNoCursor) {
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(280, 146));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.Image1->geometry(), QRect(48, 52, 29, 29));

    Show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowState() & Qt::WindowFullScreen);
    const QSize screen = form.screen()->geometry().size();
    EXPECT_EQ(form.size(), screen);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(form.cursor().shape(), Qt::BlankCursor);
    ASSERT_FALSE(form.Image1->pixmap().isNull());
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(29, 29));
    EXPECT_EQ(form.Image1->pos(), QPoint((screen.width() - 29) / 2, (screen.height() - 29) / 2));
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::black));

    // Each step moves the label where the rules say.
    for (int i = 0; i < 50; ++i) {
        form.StepScreenSaver();
        EXPECT_EQ(form.Image1->pos(), QPoint(rules.ImagePos().x, rules.ImagePos().y));
        EXPECT_TRUE(form.rect().contains(form.Image1->geometry()));
    }
}

TEST_F(ScreenSaverWindow, FivePixelsOfMouseStayASixthHidesAndHidingTellsTheRules) {
    Show();
    MoveMouseTo({205, 145});
    EXPECT_TRUE(form.isVisible());
    MoveMouseTo({195, 155});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(state.ScreenSaverShowing);
    MoveMouseTo({206, 150});
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(state.ScreenSaverShowing);

    // Kept for the next time, measured afresh from the cursor's new place.
    Show();
    MoveMouseTo({211, 150});
    EXPECT_TRUE(form.isVisible());
    MoveMouseTo({206, 157});
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ScreenSaverWindow, AnyKeyHidesIt) {
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Shift, Qt::Key_Escape, Qt::Key_F1}) {
        Show();
        QTest::keyPress(form.windowHandle(), key);
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.isVisible()) << key;
        EXPECT_FALSE(state.ScreenSaverShowing);
        QTest::keyRelease(form.windowHandle(), key);
    }
}

TEST_F(ScreenSaverWindow, AboveAnOpenModalDialogItTakesTheInputAndGivesItBack) {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Open dialog"));
    dialog.resize(200, 100);
    bool saverHidByKey = false;
    bool dialogGotKeyAfter = false;
    QTimer::singleShot(0, &dialog, [&] {
        Show();
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        // Through the window system, where blocked windows lose their input.
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QCoreApplication::processEvents();
        saverHidByKey = !form.isVisible();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        dialogGotKeyAfter = true;
    });
    // Never hang: a dialog still open after two seconds is closed by force.
    QTimer::singleShot(2000, &dialog, [&] {
        dialogGotKeyAfter = false;
        form.hide();
        dialog.done(42);
    });
    const int result = dialog.exec();
    EXPECT_TRUE(saverHidByKey);
    EXPECT_TRUE(dialogGotKeyAfter);
    EXPECT_EQ(result, QDialog::Rejected) << "the dialog took Escape once the saver had gone";
    EXPECT_FALSE(state.ScreenSaverShowing);
}

TEST_F(ScreenSaverWindow, AMouseMovementAboveAnOpenModalDialogHidesIt) {
    QDialog dialog;
    dialog.resize(200, 100);
    bool hid = false;
    QTimer::singleShot(0, &dialog, [&] {
        Show();
        MoveMouseTo({300, 300});
        hid = !form.isVisible();
        dialog.accept();
    });
    QTimer::singleShot(2000, &dialog, [&] {
        form.hide();
        dialog.done(42);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(hid);
}

} // namespace
} // namespace qubrixel
