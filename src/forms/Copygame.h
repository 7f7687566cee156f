// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Copyfile.h"
#include "forms/ShownForm.h"
#include "setup/CopyGame.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace qubrixel {

class QtButton;

// Copies the executable and its help file from where they run to a floppy disk, or to
// whatever prefix the user types.
class TfrmCopyGame : public ShownForm<QDialog> {
    Q_OBJECT
public:
    explicit TfrmCopyGame(const MaintenanceServices& services, QWidget* parent = nullptr);

    void FormShow() override;
    void BitBtnOKClick();

    QLabel* Label1;
    QLineEdit* editFileName1;
    QLineEdit* editFileName2;
    QLabel* Label4;
    QLineEdit* editPath;
    QLabel* Label3;
    QLineEdit* editFloppy;
    QtButton* BitBtnOK;
    QtButton* BitBtnCancel;

private:
    MaintenanceServices services_;
    CopyFileWindows copyWindows_;
    CopyGameNames names_;
};

} // namespace qubrixel
