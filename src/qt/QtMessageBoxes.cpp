// SPDX-License-Identifier: MIT
#include "qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace qubrixel {
namespace {

// Builds the application-modal boxes through one helper, which blocks in QMessageBox's own event
// loop and tells whether OK ended it. Confirm hands that answer on; Error and Message have only an
// OK button and drop it.
bool ShowBox(const std::string& caption, const std::string& text, QMessageBox::Icon icon,
             QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), buttons,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Texts are shown as they stand, never as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape or the window's close button then counts as Cancel, so Confirm gives false unless OK
    // was chosen.
    if (buttons.testFlag(QMessageBox::Cancel)) {
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return box.exec() == QMessageBox::Ok;
}

} // namespace

void QtMessageBoxes::Error(const std::string& text) {
    ShowBox("Error", text, QMessageBox::Critical, QMessageBox::Ok);
}

bool QtMessageBoxes::Confirm(const std::string& text) {
    return ShowBox("Confirm", text, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtMessageBoxes::Message(const std::string& text) {
    ShowBox(plainCaption_, text, QMessageBox::NoIcon, QMessageBox::Ok);
}

} // namespace qubrixel
