// SPDX-License-Identifier: MIT
#include "forms/DialogParts.h"

#include "platform/FileNames.h"
#include "qt/QtControls.h"
#include "qt/QtDesignValues.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <utility>

namespace qubrixel {

// Builds the shared parts of the small dialogs: labels, edits, an OK/Cancel pair, a spoken name
// for a colour, and the size and place of the dialog itself. Each widget gets the dialog or
// another widget as its parent, so Qt deletes it with that parent and the returned pointers own
// nothing. Places are fixed pixels; no layout moves the parts afterwards.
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
        // A disabled edit also drops out of the Tab order, which read-only alone would not do.
        edit->setEnabled(false);
    }
    return edit;
}

// Both callbacks are moved into the connections and live as long as those do. onOK is called
// unchecked and so must hold a function; onCancel may be empty.
OkCancelButtons MakeOkCancelButtons(QDialog* dialog, const QRect& ok, const QRect& cancel,
                                    std::function<void()> onOK, std::function<void()> onCancel) {
    OkCancelButtons buttons{new QtButton("OK", dialog), new QtButton("Cancel", dialog)};
    buttons.ok->setObjectName("BitBtnOK");
    buttons.ok->setGeometry(ok);
    buttons.ok->setDefault(true);
    buttons.cancel->setObjectName("BitBtnCancel");
    buttons.cancel->setGeometry(cancel);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, [dialog, onOK = std::move(onOK)] {
        // Runs while the dialog is still open, so the callback can read its fields before accept()
        // ends exec().
        onOK();
        dialog->accept();
    });
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog,
                     [dialog, onCancel = std::move(onCancel)] {
                         if (onCancel) {
                             onCancel();
                         }
                         dialog->reject();
                     });
    return buttons;
}

std::string ColorSpokenName(Color color) {
    struct Named {
        Color color;
        const char* name;
    };
    static constexpr Named named[] = {
        {0x000000, "black"},      {0x0000FF, "red"},       {0x00FF00, "green"},
        {0xFF0000, "blue"},       {0x00FFFF, "yellow"},    {0xFF00FF, "magenta"},
        {0xFFFF00, "cyan"},       {0xFFFFFF, "white"},     {0x000080, "dark red"},
        {0x008000, "dark green"}, {0x800000, "dark blue"}, {0x008080, "olive"},
        {0x800080, "purple"},     {0x808000, "teal"},      {0x808080, "grey"},
        {0xC0C0C0, "light grey"},
    };
    for (const Named& n : named) {
        if (n.color == color) {
            return n.name;
        }
    }
    // Red is the low byte, blue the third: 0x563412 gives 0x12 = 18, 0x34 = 52 and 0x56 = 86.
    return "red " + std::to_string(color & 0xFF) + ", green " +
           std::to_string((color >> 8) & 0xFF) + ", blue " + std::to_string((color >> 16) & 0xFF);
}

void PlaceDialog(QWidget* dialog, int clientWidth, int clientHeight) {
    dialog->setFont(DesignFont(13));
    dialog->setFixedSize(clientWidth, clientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a free area of 1920 by 1080 at the origin the centre is (959, 539), so a 400 by 300
        // dialog goes to (759, 389).
        dialog->move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
    }
}

} // namespace qubrixel
