// SPDX-License-Identifier: MIT
#include "qt/QtColorDialog.h"

#include "qt/QtDesignValues.h"

#include <QApplication>
#include <QColorDialog>

namespace qubrixel {

// Runs QColorDialog from the initial colour and blocks until it closes; anything but acceptance
// gives nullopt, so a caller can tell cancelling from choosing the same colour.
std::optional<Color> QtColorDialog::Execute(Color initial) {
    QColorDialog dialog(ToQColor(initial), QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FromQColor(dialog.selectedColor());
}

} // namespace qubrixel
