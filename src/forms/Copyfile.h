// SPDX-License-Identifier: MIT
#pragma once

#include "setup/CopyFile.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace qubrixel {

class DriveMap;
class FileLocations;
class WritableFileSystem;
class MessageBoxes;
class ModulePath;
class ProgramManager;
class TimeBase;

// What the installation, copy and removal windows reach outside themselves.
struct MaintenanceServices {
    TimeBase& time;
    MessageBoxes& boxes;
    const ModulePath& module;
    const DriveMap& drives;
    WritableFileSystem& files;
    ProgramManager& programManager;
    // Where an installation keeps its settings and help; without it both lie beside.
    const FileLocations* locations = nullptr;
};

// The copy progress window: shows the file being copied and copies it. It has no border
// icons, so the user cannot close it while a copy runs.
class TfrmCopyFile : public QDialog, public CopyWindow, private CopyProgress {
    Q_OBJECT
public:
    TfrmCopyFile(TimeBase& time, WritableFileSystem& files, MessageBoxes& boxes,
                 QWidget* parent = nullptr);

    CopyOutcome Copy_File(const std::string& source, const std::string& destination) override;

    QLabel* Label1;
    QLineEdit* editSource;
    QLabel* Label2;
    QLineEdit* editDestination;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void ShowPaths(const std::string& source, const std::string& destination) override;
    void Pause(int seconds) override;
    void SetHourglass(bool on) override;

    TimeBase& time_;
    WritableFileSystem& files_;
    MessageBoxes& boxes_;
    bool hourglass_ = false;
};

// Creates the progress window for a run of copies and shows it.
class CopyFileWindows : public CopyWindows {
public:
    CopyFileWindows(TimeBase& time, WritableFileSystem& files, MessageBoxes& boxes)
        : time_(time), files_(files), boxes_(boxes) {}
    std::unique_ptr<CopyWindow> OpenCopyWindow() override;

private:
    TimeBase& time_;
    WritableFileSystem& files_;
    MessageBoxes& boxes_;
};

} // namespace qubrixel
