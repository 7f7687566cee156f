// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"

#include <string>

class QLabel;
class QRect;
class QWidget;

namespace qubrixel {

class Panel;

// The arithmetic of the main window's layout, kept apart from the widgets.

// a*b/c with a 64-bit intermediate, rounded to the nearest integer (halves away from zero);
// -1 when c is 0 or the result does not fit, as the old system call answered.
int MulDiv(int a, int b, int c);

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

// The proportional rescale of one control: each edge scaled by new/old client size.
Bounds ScaleBounds(const Bounds& b, int newWidth, int newHeight, int oldWidth, int oldHeight);

// The square of cell 1..64 in a board panel of the given size: four 4x4 planes side by
// side, one square width apart, each square (width div 20) x (height div 5).
Bounds SquareBounds(int cell, int panelWidth, int panelHeight);

// The aligned controls of the client area after a resize: the two top panels stacked from
// the top, the tab set on the bottom, the squares' panel filling what is left. Only the
// heights of the top and bottom ones are taken from the given bounds.
struct ClientAlignment {
    Bounds panelMain;
    Bounds panelStart;
    Bounds tabsetGameMode;
    Bounds panelSquares;
};
ClientAlignment AlignClient(int clientWidth, int clientHeight, int mainHeight, int startHeight,
                            int tabsHeight);

QRect ToRect(const Bounds& b);
Bounds ToBounds(const QRect& r);

// How the design draws a panel.
struct PanelLook {
    Bevel inner = Bevel::None;
    Bevel outer = Bevel::Raised;
    Color color = Colors::LightGray;
    Color fontColor = Colors::Black;
    int fontPixels = 0; // 0: the parent's font
    bool bold = false;
    bool enabled = true;
};

// The status panels of a player: both bevels lowered, black, 27-pixel text.
PanelLook PlayerLook(Color fontColor, bool bold, bool enabled);

// What it is told of a status panel: what the panel shows, the player's name when it is a
// player's, then the caption when there is one ("Time left, PLAYER #1, 04:32").
std::string StatusSpokenName(const std::string& what, const std::string& player,
                             const std::string& caption);

Panel* MakePanel(QWidget* parent, const Bounds& bounds, const PanelLook& look,
                 const char* caption = "");
QLabel* MakeLabel(QWidget* parent, const Bounds& bounds, const char* caption);
// A widget at its design place, for a bind line of one control.
template <class W> W* PlaceAt(W* widget, const Bounds& bounds) {
    widget->setGeometry(ToRect(bounds));
    return widget;
}

} // namespace qubrixel
