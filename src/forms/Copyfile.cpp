// SPDX-License-Identifier: MIT
#include "forms/Copyfile.h"

#include "forms/DialogParts.h"
#include "game/TimeBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace qubrixel {

// Shows the source and destination of a copy and runs it through CopyOneFile, handing itself over
// as the progress display that shows paths, pauses and switches the hourglass. The time base, file
// system and message boxes are held by reference, so they must outlive the window.
TfrmCopyFile::TfrmCopyFile(TimeBase& time, WritableFileSystem& files, MessageBoxes& boxes,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), time_(time),
      files_(files), boxes_(boxes) {
    setObjectName("frmCopyFile");
    setWindowTitle("Copying File");
    PlaceDialog(this, 360, 121);

    Label1 = MakeDialogLabel(this, "Label1", 8, 12, "Copying file from");
    editSource = MakeDialogEdit(this, "editSource", 8, 32, 345, 21, true);
    Label2 = MakeDialogLabel(this, "Label2", 8, 68, "to");
    editDestination = MakeDialogEdit(this, "editDestination", 8, 88, 345, 21, true);
    editSource->setAccessibleName(QStringLiteral("Copying file from"));
    editDestination->setAccessibleName(QStringLiteral("Copying file to"));
}

CopyOutcome TfrmCopyFile::Copy_File(const std::string& source, const std::string& destination) {
    // CopyProgress is a private base, so only code inside the class can pass the window on in that
    // role.
    return CopyOneFile(source, destination, CopyServices{files_, boxes_}, *this);
}

void TfrmCopyFile::ShowPaths(const std::string& source, const std::string& destination) {
    editSource->setText(QString::fromStdString(source));
    editDestination->setText(QString::fromStdString(destination));
}

void TfrmCopyFile::Pause(int seconds) {
    time_.Pause(seconds);
}

void TfrmCopyFile::SetHourglass(bool on) {
    // Qt stacks override cursors, and each one set needs one restore. Ignoring repeats keeps the
    // stack balanced: on, on, off pushes once and pops once.
    if (on == hourglass_) {
        return;
    }
    hourglass_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TfrmCopyFile::closeEvent(QCloseEvent* event) {
    // Only its owner ends the window, by destroying it.
    event->ignore();
}

std::unique_ptr<CopyWindow> CopyFileWindows::OpenCopyWindow() {
    // Made without a parent, so the returned pointer is its sole owner and destroying it ends the
    // window.
    auto window = std::make_unique<TfrmCopyFile>(time_, files_, boxes_);
    window->show();
    return window;
}

} // namespace qubrixel
