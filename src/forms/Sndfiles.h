// SPDX-License-Identifier: MIT
#pragma once

#include "forms/ShownForm.h"
#include "sound/SoundFileRows.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qubrixel {

class FileDialogs;
class MessageBoxes;
class SettingsFile;
class SoundEvents;
class WritableFileSystem;

// What the Multimedia files dialog works with.
struct SoundFilesServices {
    SettingsFile& settings;
    SoundEvents& sound;
    FileDialogs& fileDialogs;
    WritableFileSystem& files;
    MessageBoxes& boxes;
    // The row the buttons act on (CurrentSoundIndex): kept from one showing to the next.
    std::int16_t& currentSoundIndex;
    // Where File Search opens: the program's own sounds; empty for the current folder.
    std::string soundsDirectory = {};
};

// The modal dialog that edits the ten sound entries of the selected mode, each as a file
// name and an auto-repeat box; OK saves the whole section at once.
class TfrmSoundFiles : public ShownForm<QDialog> {
    Q_OBJECT
public:
    // The player labels show the names as typed in the Parameters dialog.
    TfrmSoundFiles(SoundFilesServices services, int mode, std::string playerName1,
                   std::string playerName2, QWidget* parent = nullptr);
    ~TfrmSoundFiles() override;

    void FormShow() override;
    void BitBtnOKClick();
    void BitBtnCancelClick() {}
    void Entered_ComboBox(QComboBox* sender);
    void Changed_ComboBox(QComboBox* sender);
    void btnBrowseClick();
    void btnPreviewClick();
    void btnStopClick();
    void btnRandomListClick();

    // The rows by Tag, as the last showing found them.
    std::array<QComboBox*, SoundRowCount> SoundCombos{};
    std::array<QCheckBox*, SoundRowCount> RepeatChecks{};

    QLabel* Label10;
    QLabel* Label12;
    QLabel* lblPlayer1;
    QLabel* lblPlayer2;
    QLabel* lblGeneral;
    QPushButton* btnBrowse;
    QPushButton* btnPreview;
    QPushButton* btnStop;
    QPushButton* btnRandomList;
    QPushButton* BitBtnOK;
    QPushButton* BitBtnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* CurrentCombo() const;
    void FocusCurrentCombo();

    SoundFilesServices services_;
    int mode_;
    std::string playerName1_;
    std::string playerName2_;
};

} // namespace qubrixel
