// SPDX-License-Identifier: MIT
#include "forms/BesideMain.h"

#include "game/MainGame.h"

#include <QKeySequence>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace qubrixel {
namespace {

// Places a secondary window beside the main one and links it to the game. ShowBeside works out a
// place through PlaceBesideMain on the first showing only, then refreshes the contents and brings
// the window forward. The constructor and destructor register and remove it as a game listener,
// and its two shortcuts lead to the virtual commands.
constexpr int Gap = 8; // between the main window and the one beside it

int LeftOf(const QRect& main, int width) {
    return main.left() - Gap - width;
}

// QRect::right() is the last column inside, hence the 1: a right edge of 599 puts the window at
// 608, leaving 600 to 607 free.
int RightOf(const QRect& main) {
    return main.right() + 1 + Gap;
}

// The window system's frame around the window's client area; none before it is shown.
QMargins FrameMargins(const QWidget& window) {
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void PlaceBesideMain(QWidget& window, const QRect& main, const QMargins& mainFrame,
                     const QScreen* screen, const BesidePlace& place) {
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    // With no usable screen area the window is only moved, and its size stays as it is.
    if (area.isEmpty()) {
        window.move(place.side == Side::Right ? RightOf(main) : LeftOf(main, place.size.width()),
                    main.top());
        return;
    }
    const int right = area.right() - main.right() - Gap;
    const int left = main.left() - area.left() - Gap;
    const int preferred = place.side == Side::Right ? right : left;
    const int other = place.side == Side::Right ? left : right;
    // The window changes sides only when its full width does not fit and the other side has more
    // room; a tie keeps its own side.
    const bool onItsSide = preferred >= place.size.width() || preferred >= other;
    const bool toRight = (place.side == Side::Right) == onItsSide;
    const int room = toRight ? right : left;
    // For a width of 400 and a narrowest of 250, room of 300 gives 300, but room of 200 keeps 400
    // and the clamp below may push it over the board.
    const int width =
        room >= place.narrowest ? std::min(room, place.size.width()) : place.size.width();
    const int height = std::min(place.size.height(), area.height());
    int x = toRight ? RightOf(main) : LeftOf(main, width);
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires;
    // a window wider than the area starts at its left edge.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - width));
    const int y =
        std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
    QMargins frame = FrameMargins(window);
    if (frame.isNull()) {
        frame = mainFrame;
    }
    // Qt's resize sets the client area while move places the frame, so the frame's margins come
    // off the size only.
    window.resize(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
    window.move(x, y);
}

BesideMainWindow::BesideMainWindow(MainGame& game, BesidePlace place, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game), place_(place) {
    auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    undo->setContext(Qt::WindowShortcut);
    // Goes through the virtual method, so a derived window's own version runs.
    connect(undo, &QShortcut::activated, this, [this] { TakeBack(); });
    auto* hint = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    hint->setContext(Qt::WindowShortcut);
    connect(hint, &QShortcut::activated, this, [this] { Hint(); });
    game_.AddListener(*this);
}

BesideMainWindow::~BesideMainWindow() {
    game_.RemoveListener(*this);
}

void BesideMainWindow::ShowBeside(const QWidget* mainWindow) {
    // Later showings leave the window where the user has put it.
    if (!placed_) {
        placed_ = true;
        resize(place_.size);
        if (mainWindow != nullptr) {
            BesidePlace place = place_;
            place.narrowest = std::max(place.narrowest, minimumSizeHint().width());
            PlaceBesideMain(*this, mainWindow->frameGeometry(), FrameMargins(*mainWindow),
                            mainWindow->screen(), place);
        }
    }
    Refresh();
    show();
    raise();
    activateWindow();
    if (focusProxy() != nullptr) {
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

void BesideMainWindow::TakeBack() {
    game_.TakeBackMoves();
}

void BesideMainWindow::Hint() {
    game_.GiveHint();
}

} // namespace qubrixel
