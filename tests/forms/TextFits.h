// SPDX-License-Identifier: MIT
#pragma once

// Whether every label of a window shows its whole text: the text, measured with the label's
// own font, lies within the label and the label within its parent, and two texts on one line
// keep at least a narrow space between them.
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QStyle>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qubrixel {

// Where the label draws its text, in its parent's coordinates.
inline QRect DrawnText(const QLabel* label) {
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    const int horizontal = int(label->alignment() & Qt::AlignHorizontal_Mask);
    const QSize size =
        label->wordWrap()
            ? metrics
                  .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                Qt::TextWordWrap | Qt::AlignTop | horizontal, label->text())
                  .size()
            : QSize(metrics.horizontalAdvance(label->text()), metrics.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room)
        .translated(label->pos());
}

// The least space between two texts on one line, about a space of the dialogs' fonts.
constexpr int MinTextGap = 3;

// One line per fault found; empty when every text fits. joined: pairs of labels (by name)
// designed to touch.
inline std::vector<std::string>
TextsThatDoNotFit(const QWidget* window,
                  const std::vector<std::pair<std::string, std::string>>& joined = {}) {
    std::vector<std::string> faults;
    std::vector<const QLabel*> labels;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->isVisibleTo(window)) {
            labels.push_back(label);
        }
    }
    const auto isJoined = [&](const std::string& a, const std::string& b) {
        return std::find(joined.begin(), joined.end(), std::pair(a, b)) != joined.end() ||
               std::find(joined.begin(), joined.end(), std::pair(b, a)) != joined.end();
    };
    for (const QLabel* label : labels) {
        const std::string name = label->objectName().toStdString();
        const QRect text = DrawnText(label);
        if (!label->geometry().contains(text)) {
            faults.push_back(name + ": its text needs " + std::to_string(text.width()) + "x" +
                             std::to_string(text.height()) + ", the label is " +
                             std::to_string(label->width()) + "x" +
                             std::to_string(label->height()));
        }
        if (!label->parentWidget()->rect().contains(label->geometry())) {
            faults.push_back(name + ": runs out of its parent");
        }
        for (const QLabel* other : labels) {
            const std::string otherName = other->objectName().toStdString();
            if (other >= label || other->parentWidget() != label->parentWidget() ||
                isJoined(name, otherName)) {
                continue;
            }
            const QRect near = DrawnText(other);
            const bool oneLine = near.top() <= text.bottom() && text.top() <= near.bottom();
            const int gap =
                std::max(near.left() - text.right() - 1, text.left() - near.right() - 1);
            if (oneLine && gap < MinTextGap) {
                faults.push_back(name + " and " + otherName + " are " + std::to_string(gap) +
                                 " pixels apart");
            }
        }
    }
    return faults;
}

} // namespace qubrixel
