// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"

#include <functional>
#include <string>

class QDialog;
class QLabel;
class QLineEdit;
class QRect;
class QString;
class QWidget;

namespace qubrixel {

class QtButton;

// The pieces the small dialogs are built from, at their design places.
QLabel* MakeDialogLabel(QWidget* parent, const char* name, int left, int top,
                        const QString& caption);
// Read-only edits show a value the user cannot change (they are disabled as well).
QLineEdit* MakeDialogEdit(QWidget* parent, const char* name, int left, int top, int width,
                          int height, bool readOnly);
// OK (the default button) and Cancel at their design places. OK runs onOK and then closes
// the dialog accepted, whatever onOK did; Cancel runs onCancel, if given, and closes it
// rejected.
struct OkCancelButtons {
    QtButton* ok;
    QtButton* cancel;
};
OkCancelButtons MakeOkCancelButtons(QDialog* dialog, const QRect& ok, const QRect& cancel,
                                    std::function<void()> onOK,
                                    std::function<void()> onCancel = nullptr);
// A colour as a screen reader says it: the name of one of the sixteen standard colours
// ("red", "light grey"), otherwise its three parts ("red 18, green 52, blue 86").
std::string ColorSpokenName(Color color);
// Client area of the given size, centred on the primary screen.
void PlaceDialog(QWidget* dialog, int clientWidth, int clientHeight);

} // namespace qubrixel
