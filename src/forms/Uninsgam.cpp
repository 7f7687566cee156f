// SPDX-License-Identifier: MIT
#include "forms/Uninsgam.h"

#include "forms/DialogParts.h"
#include "qt/QtControls.h"
#include "settings/SettingsLocation.h"
#include "setup/ProgramFiles.h"
#include "setup/UninstallGame.h"

#include <QLabel>

#include <algorithm>

namespace qubrixel {
namespace {

// Tells the user which files to delete, and from which directory, to remove the program; it
// deletes nothing itself. The constructor lays out the labels with placeholder texts, and each
// showing runs FormShow, which works out the real names from the module path and the optional file
// locations. SetName resizes a label along with its text, and FormShow relies on that when it
// measures the last name to place the note beside or below it.
void SetName(QLabel* label, const std::string& name) {
    label->setText(QString::fromStdString(name));
    label->adjustSize();
}

} // namespace

// The locations may be null; FormShow then takes the settings name from the module alone.
TfrmUnInstallGame::TfrmUnInstallGame(const ModulePath& module, const FileLocations* locations,
                                     QWidget* parent)
    : ShownForm(parent), module_(module), locations_(locations) {
    setObjectName("frmUnInstallGame");
    setWindowTitle("Instruction for removing program");
    PlaceDialog(this, 397, 264);

    Label1 = MakeDialogLabel(this, "Label1", 8, 12,
                             "To remove this program you must delete the following files");
    // At least its design width; wider fonts than the design's need more for the whole line.
    Label1->resize(std::max(381, Label1->sizeHint().width()), 16);
    // The captions of these four labels and of lblPath only hold the place: FormShow replaces them
    // before the window is painted.
    lblFilenameExe = MakeDialogLabel(this, "lblFilenameExe", 32, 40, "lblFilenameExe");
    lblFilenameIni = MakeDialogLabel(this, "lblFilenameIni", 32, 60, "lblFilenameIni");
    lblFilenameHlp = MakeDialogLabel(this, "lblFilenameHlp", 32, 80, "lblFilenameHlp");
    lblFilenameGid = MakeDialogLabel(this, "lblFilenameGid", 32, 100, "lblFilenameGid");
    Label3 = MakeDialogLabel(this, "Label3", 148, 100,
                             "(this hidden file may have been created by the Help system)");
    // Wrapping lets the note fit a box 217 pixels wide to the right of the name.
    Label3->setWordWrap(true);
    Label3->setGeometry(148, 100, 217, 37);
    Label2 = MakeDialogLabel(this, "Label2", 8, 164, "from the following directory");
    lblPath = MakeDialogLabel(this, "lblPath", 32, 192, "lblPath");

    BitBtnOK = new QtButton("OK", this);
    BitBtnOK->setObjectName("BitBtnOK");
    BitBtnOK->setGeometry(16, 220, 81, 33);
    BitBtnOK->setDefault(true);
    // OK only closes the window; there is nothing to store.
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmUnInstallGame::FormShow() {
    const std::string settingsFile =
        locations_ != nullptr ? SettingsFilePath(module_, *locations_) : SettingsFileName(module_);
    const RemovalList list =
        UninstallFormNames(module_, settingsFile, HelpFilePath(module_, locations_));
    SetName(lblPath, list.directory);
    SetName(lblFilenameExe, list.exeName);
    SetName(lblFilenameHlp, list.hlpName);
    SetName(lblFilenameIni, list.iniName);
    SetName(lblFilenameGid, list.gidName);
    // A reader passes over one-word labels as the dialog opens: OK, which has the focus, says
    // the files and their directory.
    BitBtnOK->setAccessibleDescription(QString::fromStdString(
        "Files to delete by hand: " + list.exeName + ", " + list.iniName + ", " + list.hlpName +
        ", " + list.gidName + ", in the directory " + list.directory));
    // A whole path of the index would run under the note beside it: the note goes below.
    const int noteTop = lblFilenameGid->geometry().right() < Label3->x()
                            ? lblFilenameGid->y()
                            : lblFilenameGid->geometry().bottom() + 2;
    Label3->move(Label3->x(), noteTop);
}

} // namespace qubrixel
