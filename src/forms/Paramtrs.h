// SPDX-License-Identifier: MIT
#pragma once

#include "forms/ShownForm.h"
#include "forms/Sndfiles.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qubrixel {

class ColorDialog;
class Panel;
class SettingsFile;
class SpinEdit;
struct ParameterEdits;

// What the Parameters dialog works with: the settings of the selected mode, the colour
// dialog, and what its nested Multimedia files dialog needs.
struct ParametersServices {
    SettingsFile& settings;
    ColorDialog& colors;
    SoundFilesServices soundFiles;
};

// The modal dialog that edits the parameters of the selected game mode. Everything being
// edited lives in the controls until OK copies it into the record and saves the section.
class TfrmParameters : public ShownForm<QDialog> {
    Q_OBJECT
public:
    TfrmParameters(ParametersServices services, int mode, QWidget* parent = nullptr);

    void FormShow() override;
    void BitBtnOKClick();
    void btnChangeFontColor1Click();
    void btnChangeBackground1Click();
    void btnChangeFontColor2Click();
    void btnChangeBackground2Click();
    void btnChangeFontColor3Click();
    void btnChangeBackground3Click();
    void btnResetNamesClick();
    void btnResetColorsClick();
    void btnSoundFilesClick();

    QGroupBox* groupboxMain;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label3;
    QLineEdit* editName1;
    SpinEdit* spineditValue1;
    QLabel* Label4;
    QLineEdit* editName2;
    SpinEdit* spineditValue2;
    QWidget* panelDelays;
    QLabel* Label1;
    SpinEdit* spineditDelayMoves;
    QLabel* Label2;
    SpinEdit* spineditDelayGames;
    QPushButton* btnResetNames;

    QGroupBox* groupboxColor;
    QLabel* Label8;
    Panel* Panel1;
    QPushButton* btnChangeFontColor1;
    QPushButton* btnChangeBackground1;
    QLabel* Label9;
    Panel* Panel2;
    QPushButton* btnChangeFontColor2;
    QPushButton* btnChangeBackground2;
    QLabel* Label10;
    Panel* Panel3;
    QPushButton* btnChangeFontColor3;
    QPushButton* btnChangeBackground3;
    QPushButton* btnResetColors;

    QGroupBox* groupboxScreenSaver;
    QLabel* Label11;
    QLabel* Label12;
    SpinEdit* spineditScrSavDelay;

    QGroupBox* groupboxSound;
    QCheckBox* checkboxSoundBeep;
    QCheckBox* checkboxSoundMedia;
    QPushButton* btnSoundFiles;

    QPushButton* BitBtnOK;
    QPushButton* BitBtnCancel;

private:
    // What a screen reader calls each field, button and sample.
    void NameForScreenReader();
    ParameterEdits Edits() const;
    void ShowEdits(const ParameterEdits& edits);
    void ChangeFontColor(Panel* panel);
    void ChangeBackground(Panel* panel);

    ParametersServices services_;
    int mode_;
};

} // namespace qubrixel
