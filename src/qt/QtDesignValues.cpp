// SPDX-License-Identifier: MIT
#include "qt/QtDesignValues.h"

#include <QFontDatabase>
#include <QWidget>

namespace qubrixel {

// Converts colours, picks the design font and reads a widget's own state; 0x00FF8000, for example,
// becomes red 0, green 128, blue 255, and FromQColor packs it back.
QColor ToQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

Color FromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | (static_cast<Color>(color.green()) << 8) |
           (static_cast<Color>(color.blue()) << 16);
}

QFont DesignFont(int pixelSize, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

bool OwnEnabled(const QWidget* widget) {
    // Qt sets this attribute when the widget itself is disabled, not when only a parent is.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

bool OwnVisible(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    // isVisibleTo leaves hidden ancestors out of account; a top-level widget has none to ask
    // about.
    return parent != nullptr ? widget->isVisibleTo(parent) : widget->isVisible();
}

} // namespace qubrixel
