// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QRect;
class QScreen;
class QWidget;

namespace qubrixel {

// The windows that open beside the main one, each on a side of its own, so that neither
// covers the board nor the other.
enum class Side { Left, Right };

struct BesidePlace {
    Side side;     // where it goes when there is room, or more room than on the other side
    QSize size;    // its frame's size when the screen has room for it
    int narrowest; // narrower than this beside the board it is of no use: it keeps its width
};

// Moves and sizes `window` beside the main window's frame `main` on `screen`, narrowed to the
// room beside it; only a screen with no room beside the board at all puts it over the board.
void PlaceBesideMain(QWidget& window, const QRect& main, const QScreen* screen,
                     const BesidePlace& place);

} // namespace qubrixel
