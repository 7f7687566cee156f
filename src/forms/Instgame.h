// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Copyfile.h"
#include "forms/ShownForm.h"
#include "setup/InstallGame.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qubrixel {

class QtButton;

// Copies the executable and its help file into a directory on another disk, makes a
// program group with an item for each, and then asks the program to end.
class TfrmInstallGame : public ShownForm<QDialog> {
    Q_OBJECT
public:
    explicit TfrmInstallGame(const MaintenanceServices& services, QWidget* parent = nullptr);

    void FormShow() override;
    void BitBtnOKClick();

    QLabel* Label3;
    QLabel* Label1;
    QLineEdit* editFileName1;
    QLineEdit* editFileName2;
    QLabel* Label2;
    QLineEdit* editPath;
    QCheckBox* chkboxCreateGroup;
    QLabel* Label4;
    QLineEdit* editGroupName;
    QtButton* BitBtnOK;
    QtButton* BitBtnCancel;

private:
    MaintenanceServices services_;
    CopyFileWindows copyWindows_;
    std::string exeName_;
    std::string helpName_;
};

} // namespace qubrixel
