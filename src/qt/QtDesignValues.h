// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace qubrixel {

// Colours of the rules are 0x00BBGGRR: red in the low byte.
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

// "System" and "MS Sans Serif" both stand for the desktop's sans-serif font; sizes are
// pixel heights as the design gives them.
QFont DesignFont(int pixelSize, bool bold = false);

// A control's own enabled and visible settings, whatever its parents' are.
bool OwnEnabled(const QWidget* widget);
bool OwnVisible(const QWidget* widget);

// The Control part of a control backed by one widget: its own enabled and visible flags.
template <class Widget, class Interface> class WidgetControl : public Widget, public Interface {
public:
    using Widget::Widget;
    void SetEnabled(bool enabled) override { Widget::setEnabled(enabled); }
    bool Enabled() const override { return OwnEnabled(this); }
    void SetVisible(bool visible) override { Widget::setVisible(visible); }
    bool Visible() const override { return OwnVisible(this); }
};

} // namespace qubrixel
