// SPDX-License-Identifier: MIT
#include "forms/Instgame.h"

#include "forms/DialogParts.h"
#include "game/TimeBase.h"
#include "qt/QtControls.h"
#include "setup/ProgramFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace qubrixel {

// Lays out the install dialog at fixed positions, fills it with defaults in FormShow and hands the
// fields to InstallGameOK when OK is clicked. FormShow also stores two names, exeName_ and
// helpName_, that have no field on the form, and BitBtnOKClick sends them along with the visible
// text. FormShow therefore has to run before OK can be used.
TfrmInstallGame::TfrmInstallGame(const MaintenanceServices& services, QWidget* parent)
    : ShownForm(parent), services_(services),
      copyWindows_(services.time, services.files, services.boxes) {
    setObjectName("frmInstallGame");
    setWindowTitle("Install game on another disk/directory");
    PlaceDialog(this, 358, 359);

    Label3 = MakeDialogLabel(this, "Label3", 8, 8,
                             "NOTE: After the files are installed this program will terminate.  "
                             "You should then restart the program from the hard disk.");
    Label3->setWordWrap(true);
    // Wrapping needs a bounded box: lines break within 341 pixels and share a height of 48.
    Label3->setGeometry(8, 8, 341, 48);
    Label1 = MakeDialogLabel(this, "Label1", 8, 72, "The following files");
    editFileName1 = MakeDialogEdit(this, "editFileName1", 8, 92, 341, 25, true);
    editFileName2 = MakeDialogEdit(this, "editFileName2", 8, 124, 341, 25, true);
    Label2 = MakeDialogLabel(this, "Label2", 8, 168,
                             "will be copied to the following hard disk directory");
    editPath = MakeDialogEdit(this, "editPath", 8, 188, 341, 25, false);
    chkboxCreateGroup = new QCheckBox("Create Program Manager Group", this);
    chkboxCreateGroup->setObjectName("chkboxCreateGroup");
    chkboxCreateGroup->setGeometry(8, 236, 229, 17);
    Label4 = MakeDialogLabel(this, "Label4", 8, 256, "Group Name");
    editGroupName = MakeDialogEdit(this, "editGroupName", 8, 276, 341, 21, false);
    // The labels stand apart from the fields: each field says what it holds.
    editFileName1->setAccessibleName(QStringLiteral("Program file"));
    editFileName2->setAccessibleName(QStringLiteral("Help file"));
    editPath->setAccessibleName(QStringLiteral("Destination"));
    editGroupName->setAccessibleName(QStringLiteral("Group Name"));

    const OkCancelButtons buttons = MakeOkCancelButtons(this, {8, 316, 85, 33}, {104, 316, 85, 33},
                                                        [this] { BitBtnOKClick(); });
    BitBtnOK = buttons.ok;
    BitBtnCancel = buttons.cancel;
}

// The defaults are worked out again on each call, from the program module, the home directory and
// the help file's location, and they replace whatever was typed before.
void TfrmInstallGame::FormShow() {
    const InstallDefaults d =
        InstallFormDefaults(services_.module, QDir::homePath().toStdString(),
                            HelpFilePath(services_.module, services_.locations));
    editFileName1->setText(QString::fromStdString(d.fileName1));
    editFileName2->setText(QString::fromStdString(d.fileName2));
    exeName_ = d.exeName;
    helpName_ = d.helpName;
    editPath->setText(QString::fromStdString(d.path));
    chkboxCreateGroup->setChecked(d.createGroup);
    editGroupName->setText(QString::fromStdString(d.groupName));
    // InstallGameOK is given both buttons, so they are enabled afresh here, whatever state an
    // earlier run left them in.
    BitBtnOK->setEnabled(true);
    BitBtnCancel->setEnabled(true);
    // The destination is the entry the user is most likely to change, so typing starts there.
    editPath->setFocus();
}

void TfrmInstallGame::BitBtnOKClick() {
    // The values are matched by position and most are strings, so two swapped entries would still
    // compile. The texts are copied out here, before the installation starts, and later edits to
    // the fields do not reach it.
    const InstallFields fields{editFileName1->text().toStdString(),
                               editFileName2->text().toStdString(),
                               editPath->text().toStdString(),
                               chkboxCreateGroup->isChecked(),
                               editGroupName->text().toStdString(),
                               exeName_,
                               helpName_};
    // copyWindows_ is a member built once from the same services, so repeated clicks on OK use the
    // same object.
    InstallGameOK(fields, {*BitBtnOK, *BitBtnCancel},
                  {services_.boxes, services_.drives, services_.files, services_.programManager,
                   copyWindows_, services_.time.Pump()});
}

} // namespace qubrixel
