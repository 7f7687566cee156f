// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameListener.h"

#include <QSize>
#include <QWidget>

class QMargins;
class QRect;
class QScreen;

namespace qubrixel {

class MainGame;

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
// A window not yet shown has no frame: the main window's (`mainFrame`, its margins around the
// client area), which the same window manager draws, stands for it, so that the frame it
// gets keeps inside the screen too.
void PlaceBesideMain(QWidget& window, const QRect& main, const QMargins& mainFrame,
                     const QScreen* screen, const BesidePlace& place);

// A window beside the board: open between games and live through the games that follow, as
// a listener of the game (the rules must outlive it), placed on its side the first time it
// shows, and with take back and hint on Ctrl+Z and Ctrl+H, which the main window leaves to
// its described keys.
class BesideMainWindow : public QWidget, public GameListener {
    Q_OBJECT
public:
    BesideMainWindow(MainGame& game, BesidePlace place, QWidget* parent);
    ~BesideMainWindow() override;

    // Shows the window beside the given one (placed the first time) and brings it to the
    // front, its focus on its focus proxy if it has one.
    void ShowBeside(const QWidget* mainWindow);

    // The keys' commands; they beep where they are not available.
    virtual void TakeBack();
    virtual void Hint();

protected:
    // Reads the game again.
    virtual void Refresh() = 0;

    MainGame& game_;

private:
    BesidePlace place_;
    bool placed_ = false;
};

} // namespace qubrixel
