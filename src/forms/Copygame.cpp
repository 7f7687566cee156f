// SPDX-License-Identifier: MIT
#include "forms/Copygame.h"

#include "forms/DialogParts.h"
#include "qt/QtControls.h"
#include "setup/ProgramFiles.h"

#include <QLabel>
#include <QLineEdit>

namespace qubrixel {

// Runs the dialog that copies the program and its help file to a destination the user can edit.
// The constructor builds the controls and fills in a default destination; FormShow then works out
// the file names, which BitBtnOKClick hands to CopyGameOK with the typed destination. FormShow
// must therefore run before a click. The services are kept as references, so what they refer to
// must outlive the dialog.
TfrmCopyGame::TfrmCopyGame(const MaintenanceServices& services, QWidget* parent)
    : ShownForm(parent), services_(services),
      copyWindows_(services.time, services.files, services.boxes) {
    setObjectName("frmCopyGame");
    setWindowTitle("Copying game from hard disk to floppy");
    PlaceDialog(this, 295, 224);

    Label1 = MakeDialogLabel(this, "Label1", 8, 4, "The following files");
    editFileName1 = MakeDialogEdit(this, "editFileName1", 8, 24, 277, 21, true);
    editFileName2 = MakeDialogEdit(this, "editFileName2", 8, 52, 277, 21, true);
    Label4 = MakeDialogLabel(this, "Label4", 8, 88, "in directory");
    editPath = MakeDialogEdit(this, "editPath", 8, 108, 277, 21, true);
    Label3 = MakeDialogLabel(this, "Label3", 8, 152, "will be copied to floppy:");
    editFloppy = MakeDialogEdit(this, "editFloppy", 168, 148, 73, 21, false);
    // The labels stand apart from the fields: each field says what it holds.
    editFileName1->setAccessibleName(QStringLiteral("Program file"));
    editFileName2->setAccessibleName(QStringLiteral("Help file"));
    editPath->setAccessibleName(QStringLiteral("Source directory"));
    editFloppy->setAccessibleName(QStringLiteral("Destination"));
    editFloppy->setText(QString::fromStdString(DefaultFloppyText(services.drives)));

    const OkCancelButtons buttons =
        MakeOkCancelButtons(this, {8, 184, 69, 29}, {92, 184, 81, 29}, [this] { BitBtnOKClick(); });
    BitBtnOK = buttons.ok;
    BitBtnCancel = buttons.cancel;
}

void TfrmCopyGame::FormShow() {
    // Worked out again at each showing and kept, so that OK copies under the same names the fields
    // display.
    names_ =
        CopyGameFormNames(services_.module, HelpFilePath(services_.module, services_.locations));
    editFileName1->setText(QString::fromStdString(names_.exeName));
    editFileName2->setText(QString::fromStdString(names_.helpShown));
    editPath->setText(QString::fromStdString(names_.sourceDir));
    // The fields are disabled, so no reader stops at them: OK, which has the focus, says what
    // it copies and from where.
    BitBtnOK->setAccessibleDescription(QString::fromStdString(
        "Copies " + names_.exeName + " and " + names_.helpShown + " from " + names_.sourceDir));
    // CopyGameOK is given both buttons, so a new showing enables them whatever state the last copy
    // left.
    BitBtnOK->setEnabled(true);
    BitBtnCancel->setEnabled(true);
    // Comes after enabling, since Qt gives no focus to a disabled button.
    BitBtnOK->setFocus();
}

void TfrmCopyGame::BitBtnOKClick() {
    CopyGameOK(names_, editFloppy->text().toStdString(), *BitBtnOK, *BitBtnCancel, copyWindows_,
               services_.boxes);
}

} // namespace qubrixel
