// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace qubrixel::testing {

// The name a screen reader gives a control: its own, or for a combo box (whose own Qt does
// not hand on) that of the label it is labelled by.
inline QString SpokenName(QAccessibleInterface* control) {
    if (control->role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : control->relations(QAccessible::Label)) {
            if (label != nullptr && !label->text(QAccessible::Name).isEmpty()) {
                return label->text(QAccessible::Name);
            }
        }
        return {};
    }
    return control->text(QAccessible::Name);
}

// One line per control of the window that a screen reader would call by no name, or by the
// name of another of its controls; empty when every control is told apart.
inline std::vector<std::string> UnnamedOrAlikeControls(QWidget* window) {
    static const QAccessible::Role controls[] = {
        QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::EditableText, QAccessible::SpinBox,  QAccessible::ComboBox,
        QAccessible::ScrollBar,    QAccessible::Slider,   QAccessible::PageTabList};
    std::vector<std::string> faults;
    std::map<QString, int> seen;
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(window)};
    while (!todo.empty()) {
        QAccessibleInterface* node = todo.back();
        todo.pop_back();
        if (node == nullptr) {
            continue;
        }
        const bool isControl =
            std::find(std::begin(controls), std::end(controls), node->role()) != std::end(controls);
        if (isControl && node->object() != nullptr) {
            const QString name = SpokenName(node);
            const std::string what = node->object()->objectName().toStdString() + " (" +
                                     node->object()->metaObject()->className() + ")";
            if (name.trimmed().isEmpty()) {
                faults.push_back(what + ": no name");
            } else if (++seen[name] == 2) {
                faults.push_back(what + ": named \"" + name.toStdString() + "\" like another");
            }
        }
        // A combo box's own edit and list are parts of it, named with it.
        if (node->role() == QAccessible::ComboBox) {
            continue;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            todo.push_back(node->child(i));
        }
    }
    return faults;
}

} // namespace qubrixel::testing
