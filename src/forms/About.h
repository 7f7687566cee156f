// SPDX-License-Identifier: MIT
#pragma once

#include "forms/ShownForm.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QPushButton;

namespace qubrixel {

class Panel;

constexpr int AboutTextCount = 7;

// The seven texts of the About box in the order it fills them: company, product name,
// version, copyright, author, e-mail and web. Kept scrambled in the program.
std::array<std::string, AboutTextCount> AboutTexts();

// The About box: the program's name, version and makers around its icon. Shown modally from
// the menu, and without being modal as the start-up splash. Every showing fills the texts.
class TfrmAboutBox : public ShownForm<QDialog> {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 318;
    static constexpr int ClientHeight = 273;

    explicit TfrmAboutBox(QWidget* parent = nullptr);

    void FormShow() override;

    Panel* pnlMain;
    QLabel* lblCompany;
    QLabel* label1;
    QLabel* lblProductName;
    QLabel* label2;
    QLabel* lblVersion;
    QLabel* label3;
    QLabel* Label6;
    QLabel* lblCopyRight;
    QLabel* label4;
    QLabel* lblAuthor;
    QLabel* Label5;
    QLabel* lblEmail;
    QLabel* Label7;
    QLabel* lblWeb;
    QLabel* ProgramIcon;
    QPushButton* bitbtnOK;
};

} // namespace qubrixel
