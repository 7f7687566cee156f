// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace qubrixel {

// The pieces the small dialogs are built from, at their design places.
QLabel* MakeDialogLabel(QWidget* parent, const char* name, int left, int top,
                        const QString& caption);
// Read-only edits show a value the user cannot change (they are disabled as well).
QLineEdit* MakeDialogEdit(QWidget* parent, const char* name, int left, int top, int width,
                          int height, bool readOnly);
// Client area of the given size, centred on the primary screen.
void PlaceDialog(QWidget* dialog, int clientWidth, int clientHeight);

} // namespace qubrixel
