// SPDX-License-Identifier: MIT
#include "forms/DialogParts.h"

#include "platform/FileNames.h"
#include "qt/QtDesignValues.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace qubrixel {

QLabel* MakeDialogLabel(QWidget* parent, const char* name, int left, int top,
                        const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* MakeDialogEdit(QWidget* parent, const char* name, int left, int top, int width,
                          int height, bool readOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, height);
    edit->setMaxLength(static_cast<int>(MaxTextLength));
    if (readOnly) {
        edit->setReadOnly(true);
        edit->setEnabled(false);
    }
    return edit;
}

void PlaceDialog(QWidget* dialog, int clientWidth, int clientHeight) {
    dialog->setFont(DesignFont(13));
    dialog->setFixedSize(clientWidth, clientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog->move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
    }
}

} // namespace qubrixel
