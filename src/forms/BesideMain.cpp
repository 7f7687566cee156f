// SPDX-License-Identifier: MIT
#include "forms/BesideMain.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qubrixel {
namespace {

// Places a window left or right of the main window's frame and fits it to the screen's available
// area. The wanted side wins if the full width fits there or it has at least as much room as the
// other. Sizes are reckoned with the frame included, which is taken off just before the resize.
constexpr int Gap = 8; // between the main window and the one beside it

int LeftOf(const QRect& main, int width) {
    return main.left() - Gap - width;
}

int RightOf(const QRect& main) {
    return main.right() + 1 + Gap;
}

} // namespace

void PlaceBesideMain(QWidget& window, const QRect& main, const QScreen* screen,
                     const BesidePlace& place) {
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    if (area.isEmpty()) {
        window.move(place.side == Side::Right ? RightOf(main) : LeftOf(main, place.size.width()),
                    main.top());
        return;
    }
    // QRect::right() is the last column inside, so no 1 is added: with the screen ending at 1919
    // and the main window at 499, 1412 columns remain, 508 to 1919.
    const int right = area.right() - main.right() - Gap;
    const int left = main.left() - area.left() - Gap;
    const int preferred = place.side == Side::Right ? right : left;
    const int other = place.side == Side::Right ? left : right;
    const bool onItsSide = preferred >= place.size.width() || preferred >= other;
    const bool toRight = (place.side == Side::Right) == onItsSide;
    const int room = toRight ? right : left;
    const int width =
        room >= place.narrowest ? std::min(room, place.size.width()) : place.size.width();
    const int height = std::min(place.size.height(), area.height());
    int x = toRight ? RightOf(main) : LeftOf(main, width);
    // std::clamp needs its upper bound no lower than its lower one, which std::max ensures when
    // the window is wider than the area.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - width));
    const int y =
        std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
    // The frame around the client area, once the window system has given it one.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(width - frame.width(), height - frame.height());
    window.move(x, y);
}

} // namespace qubrixel
