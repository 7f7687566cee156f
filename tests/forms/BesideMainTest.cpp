// SPDX-License-Identifier: MIT
// The placement of a window that opens beside the board.
#include "forms/BesideMain.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace qubrixel::testing {
namespace {

TEST(BesideMain, AWindowNotYetShownKeepsInsideTheScreenWithTheFrameItWillGet) {
    // It once took the full room beside the board for its client area, so the frame the
    // window manager then drew put it a pixel past the screen's edge.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const QMargins frame(1, 24, 1, 1);
    struct Case {
        const char* what;
        Side side;
        QRect main;
    } cases[] = {
        {"narrowed on the right", Side::Right, QRect(area.left() + 100, area.top() + 40, 392, 323)},
        {"narrowed on the left", Side::Left, QRect(area.right() - 492, area.top() + 40, 392, 323)},
        {"at the bottom", Side::Right, QRect(area.left(), area.bottom() - 300, 300, 300)},
    };
    for (const Case& c : cases) {
        QWidget window(nullptr, Qt::Window);
        PlaceBesideMain(window, c.main, frame, screen, {c.side, QSize(480, 520), 100});
        // The window manager puts the frame's corner where the window was moved to.
        const QRect framed(window.pos(), window.size().grownBy(frame));
        EXPECT_TRUE(area.contains(framed)) << c.what;
        EXPECT_FALSE(framed.intersects(c.main)) << c.what;
        EXPECT_EQ(framed.height(), std::min(520, area.height())) << c.what;
    }
}

} // namespace
} // namespace qubrixel::testing
