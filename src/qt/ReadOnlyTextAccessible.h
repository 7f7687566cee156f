// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <algorithm>

namespace qubrixel {

// A widget a screen reader reads as text it cannot change: the text interface over the whole
// text the widget shows, which the widget's own interface supplies.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    virtual QString AllText() const = 0;

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.focusable = true;
        return s;
    }
    using QAccessibleWidget::text;
    QString text(int start, int end) const override {
        const QString all = AllText();
        const int size = static_cast<int>(all.size());
        start = std::clamp(start, 0, size);
        end = end < 0 ? size : std::clamp(end, start, size);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(AllText().size()); }
};

} // namespace qubrixel
