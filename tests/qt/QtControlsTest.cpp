// SPDX-License-Identifier: MIT
#include "qt/QtControls.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>

namespace qubrixel {
namespace {

// Typed at the window, as the window system delivers keys.
void TypeAt(QWindow* window, const char* keys) {
    for (const char* k = keys; *k != '\0'; ++k) {
        // The key goes to the window, not to the edit, so Qt itself routes it to the control that
        // has the focus.
        QTest::keyClick(window, *k);
    }
}

TEST(QtControlsTest, KeyPreviewSeesEveryCharacterAndTheFocusedControlStillGetsIt) {
    QMainWindow window;
    auto* edit = new QLineEdit(&window);
    window.setCentralWidget(edit);
    window.show();
    edit->setFocus();
    QtWindow control(&window);
    std::string seen;
    QObject::connect(&control, &QtWindow::keyPressed, [&](char key) { seen += key; });

    TypeAt(window.windowHandle(), "12");
    EXPECT_EQ(seen, "") << "key preview is off";
    EXPECT_EQ(edit->text(), "12");

    control.SetKeyPreview(true);
    EXPECT_TRUE(control.KeyPreview());
    // The edit goes from "12" to "126x", and the backspace takes it back to "126". The preview
    // sees the backspace as the character \b.
    TypeAt(window.windowHandle(), "6x");
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    QTest::keyClick(window.windowHandle(), Qt::Key_Shift); // no character: not a key press
    // Each character once, although the edit may pass keys on to its parents.
    EXPECT_EQ(seen, "6x\b");
    EXPECT_EQ(edit->text(), "126");
}

// Qt keeps override cursors on a stack, and each one set needs its own restore. Two calls with
// true followed by one with false must leave the stack empty, so the second true must not push
// again.
TEST(QtControlsTest, HourglassStaysBalanced) {
    QMainWindow window;
    QtWindow control(&window);
    // An override cursor left by an earlier test would spoil the null checks below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    control.SetHourglassCursor(true);
    control.SetHourglassCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    control.SetHourglassCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A further false finds nothing of its own to restore and must change nothing.
    control.SetHourglassCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The focus shows: the keys act on a focused bar, so it is marked.
TEST(QtControlsTest, AFocusedScrollBarShowsAFocusMark) {
    QWidget window;
    window.resize(200, 60);
    auto* bar = new QtScrollBar(&window);
    bar->setGeometry(10, 10, 165, 21);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The button gives the focus somewhere else to go, so the bar can be drawn without it.
    auto* other = new QPushButton(QStringLiteral("other"), &window);
    other->setGeometry(10, 35, 60, 20);
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only while its window is active, so without activation the
    // two pictures could not differ.
    if (!QTest::qWaitForWindowActive(&window)) {
        GTEST_SKIP() << "this platform does not activate windows";
    }
    // Renders the bar alone into an image of its own size, so nothing else in the window can
    // affect the comparison.
    auto picture = [bar] {
        QImage image(bar->size(), QImage::Format_ARGB32);
        bar->render(&image);
        return image;
    };
    other->setFocus();
    const QImage unfocused = picture();
    bar->setFocus();
    ASSERT_TRUE(bar->hasFocus());
    const QImage focused = picture();
    EXPECT_NE(focused, unfocused);
    other->setFocus();
    EXPECT_EQ(picture(), unfocused) << "the mark goes with the focus";
}

TEST(QtControlsTest, ScrollBarReportsEveryChangeOfPosition) {
    QtScrollBar bar(nullptr);
    bar.setRange(1, 11);
    // Set before the signal is connected, so the starting position is not counted.
    bar.SetPosition(1);
    int changes = 0;
    QObject::connect(&bar, &QtScrollBar::changed, [&] { ++changes; });
    bar.SetPosition(1);
    EXPECT_EQ(changes, 0) << "the same position is no change";
    bar.SetPosition(9);
    EXPECT_EQ(changes, 1);
    // Position 9 lies above the new maximum of 5 and is pulled down to it, which counts as the
    // second change.
    bar.SetMax(5); // the position follows the smaller maximum
    EXPECT_EQ(bar.Position(), 5);
    EXPECT_EQ(changes, 2);
}

TEST(QtControlsTest, MenuItemSwitchesItsAction) {
    QMenu menu;
    QMenu* sub = menu.addMenu(QStringLiteral("&Mode"));
    // A submenu's menuAction is its entry in the parent menu, so the item disables and hides that
    // entry and not the commands inside.
    QtMenuItem item(sub->menuAction());
    item.SetEnabled(false);
    EXPECT_FALSE(item.Enabled());
    EXPECT_FALSE(sub->menuAction()->isEnabled());
    item.SetVisible(false);
    EXPECT_FALSE(sub->menuAction()->isVisible());
}

} // namespace
} // namespace qubrixel
