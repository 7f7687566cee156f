// SPDX-License-Identifier: MIT
#pragma once

#include "forms/ShownForm.h"

#include <QDialog>

class QLabel;

namespace qubrixel {

class FileLocations;
class ModulePath;
class QtButton;

// Tells the user which files to delete by hand, and where; it deletes nothing itself.
class TfrmUnInstallGame : public ShownForm<QDialog> {
    Q_OBJECT
public:
    // Without locations the settings and help files are named beside the executable.
    explicit TfrmUnInstallGame(const ModulePath& module, const FileLocations* locations = nullptr,
                               QWidget* parent = nullptr);

    void FormShow() override;

    QLabel* Label1;
    QLabel* lblFilenameExe;
    QLabel* lblFilenameIni;
    QLabel* lblFilenameHlp;
    QLabel* lblFilenameGid;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* lblPath;
    QtButton* BitBtnOK;

private:
    const ModulePath& module_;
    const FileLocations* locations_;
};

} // namespace qubrixel
