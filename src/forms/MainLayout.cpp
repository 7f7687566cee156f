// SPDX-License-Identifier: MIT
#include "forms/MainLayout.h"

#include "board/Board.h"
#include "platform/Controls.h"
#include "qt/Panel.h"
#include "qt/QtDesignValues.h"

#include <QLabel>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qubrixel {

// The product of two ints fits in 64 bits, so the final range check is where overflow shows.
// Division truncates toward zero: -5 * 1 / 2 gives q = -2 and r = -1, and as 2 * 1 >= 2 the result
// moves away from zero to -3.
int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const std::int64_t n = static_cast<std::int64_t>(a) * b;
    std::int64_t q = n / c;
    const std::int64_t r = n % c;
    // Round half away from zero; the remainder carries the sign of n.
    if (2 * (r < 0 ? -r : r) >= (c < 0 ? -static_cast<std::int64_t>(c) : c)) {
        q += ((n < 0) != (c < 0)) ? -1 : 1;
    }
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(q);
}

// Edges are scaled rather than sizes so that neighbours still meet. Going from 100 to 150, spans
// 0..5 and 5..10 become 0..8 and 8..15, widths 8 and 7; scaling each width alone would give 8 and
// 8 and overrun the edge at 15.
Bounds ScaleBounds(const Bounds& b, int newWidth, int newHeight, int oldWidth, int oldHeight) {
    const int left = MulDiv(b.left, newWidth, oldWidth);
    const int top = MulDiv(b.top, newHeight, oldHeight);
    const int right = MulDiv(b.left + b.width, newWidth, oldWidth);
    const int bottom = MulDiv(b.top + b.height, newHeight, oldHeight);
    return {left, top, right - left, bottom - top};
}

// In a 400 x 200 panel a square is 20 x 40. Cell 22 gives p = 2, r = 2, k = 2, so left = 100 + 40
// - 10 = 130 and top = 80 - 20 = 60.
Bounds SquareBounds(int cell, int panelWidth, int panelHeight) {
    const int w = panelWidth / 20;
    const int h = panelHeight / 5;
    const int p = (cell - 1) / 16 + 1;
    const int r = ((cell - 1) / 4) % 4 + 1;
    const int k = (cell - 1) % 4 + 1;
    return {5 * w * (p - 1) + w * k - w / 2, h * r - h / 2, w, h};
}

ClientAlignment AlignClient(int clientWidth, int clientHeight, int mainHeight, int startHeight,
                            int tabsHeight) {
    ClientAlignment a;
    a.panelMain = {0, 0, clientWidth, mainHeight};
    a.panelStart = {0, mainHeight, clientWidth, startHeight};
    const int top = mainHeight + startHeight;
    a.tabsetGameMode = {0, clientHeight - tabsHeight, clientWidth, tabsHeight};
    // In a client area too low for the other three controls the height stops at 0 instead of going
    // negative.
    a.panelSquares = {0, top, clientWidth, std::max(0, clientHeight - tabsHeight - top)};
    return a;
}

QRect ToRect(const Bounds& b) {
    return {b.left, b.top, b.width, b.height};
}

// Takes width() and height() because QRect::right() is left + width - 1, one less than the edge
// used in Bounds arithmetic.
Bounds ToBounds(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

PanelLook PlayerLook(Color fontColor, bool bold, bool enabled) {
    PanelLook look;
    look.inner = Bevel::Lowered;
    look.outer = Bevel::Lowered;
    look.color = Colors::Black;
    look.fontColor = fontColor;
    look.fontPixels = 27;
    look.bold = bold;
    look.enabled = enabled;
    return look;
}

std::string StatusSpokenName(const std::string& what, const std::string& player,
                             const std::string& caption) {
    std::string name = what;
    // Emptiness is tested after unpadding, so a part with nothing left adds no stray comma.
    for (const std::string& part : {UnpaddedCaption(player), UnpaddedCaption(caption)}) {
        if (!part.empty()) {
            name += ", " + part;
        }
    }
    return name;
}

Panel* MakePanel(QWidget* parent, const Bounds& bounds, const PanelLook& look,
                 const char* caption) {
    auto* panel = new Panel(parent);
    panel->setGeometry(ToRect(bounds));
    panel->SetBevels(look.inner, look.outer);
    panel->SetColor(look.color);
    panel->SetFontColor(look.fontColor);
    // Without setFont the panel goes on inheriting its parent's font.
    if (look.fontPixels > 0) {
        panel->setFont(DesignFont(look.fontPixels, look.bold));
    }
    panel->SetEnabled(look.enabled);
    panel->SetCaption(caption);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const Bounds& bounds, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(ToRect(bounds));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace qubrixel
