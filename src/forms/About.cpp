// SPDX-License-Identifier: MIT
#include "forms/About.h"

#include "forms/ProgramIcon.h"
#include "qt/Panel.h"
#include "qt/QtDesignValues.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qubrixel {
namespace {

// Each text is stored as its UTF-8 bytes, each byte XORed with a running key: the key of
// text t starts at 0x5B + 37 t and becomes 5 k + 1 (mod 256) after every byte, so the
// plain texts are not in the executable for anyone to read or patch in place.
// clang-format off
const std::array<std::vector<std::uint8_t>, AboutTextCount> ScrambledTexts = {{
    {0x0A, 0xBD, 0x8B, 0xFC, 0xAE, 0x9C, 0x10, 0x26, 0x53, 0x10, 0x33, 0x29, 0x35, 0xB9, 0x2E, 0xF6},
    {0xD1, 0xF4, 0xE4, 0xED, 0x75, 0xF5, 0xA7, 0xA7},
    {0x94, 0x14, 0x13},
    {0xF8, 0xC3, 0xF2, 0xF7, 0xE6, 0x8E, 0x29, 0xAF, 0x70, 0x62, 0x40, 0x7C, 0x12},
    {0xBB, 0xC4, 0x38, 0xF2, 0x4A, 0xFD, 0xCB, 0x3C, 0xEE, 0xDC, 0x50, 0x66, 0x13, 0x64, 0x64, 0x70,
     0x7A, 0xF0, 0x62, 0x32, 0x2E, 0x0A, 0x2A},
    {0x65, 0x10, 0x98, 0x91, 0x19, 0x49, 0x93, 0xA3, 0x4C, 0x58, 0x4A, 0x9A, 0x85, 0xF9, 0xC2, 0x02,
     0x2A, 0x7A, 0x18, 0x74},
    {0x4E, 0x69, 0xE0, 0xDA, 0xA0, 0xA2, 0x22, 0x3D, 0xE1, 0xBA, 0x4A, 0xC2, 0xF2, 0x60, 0x3C, 0xE7,
     0x98, 0xFB, 0xA5, 0x96, 0x1C, 0x32, 0x16, 0x2C},
}};
// clang-format on

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
                  const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Tightens the caption's letters, by at most a pixel each, until its text ends a space (of
// the value's font) before the given x.
void KeepClearOf(QLabel* caption, int right, const QFont& valueFont) {
    const QString text = caption->text();
    const qreal room = right - caption->x() - QFontMetricsF(valueFont).horizontalAdvance(u' ');
    const qreal need = QFontMetricsF(caption->font()).horizontalAdvance(text);
    if (need <= room || text.isEmpty()) {
        return;
    }
    QFont font = caption->font();
    font.setLetterSpacing(
        QFont::AbsoluteSpacing,
        -std::min<qreal>(1.0, (need - room) / static_cast<qreal>(text.size()) + 0.05));
    caption->setFont(font);
}

} // namespace

std::array<std::string, AboutTextCount> AboutTexts() {
    std::array<std::string, AboutTextCount> texts;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        auto key = static_cast<std::uint8_t>(0x5B + 37 * t);
        for (const std::uint8_t byte : ScrambledTexts[t]) {
            texts[t].push_back(static_cast<char>(byte ^ key));
            key = static_cast<std::uint8_t>(5 * key + 1);
        }
    }
    return texts;
}

TfrmAboutBox::TfrmAboutBox(QWidget* parent)
    : ShownForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setAttribute(Qt::WA_QuitOnClose, false);
    const QFont system = DesignFont(13);
    setFont(system);
    setFixedSize(ClientWidth, ClientHeight);

    pnlMain = new Panel(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->setGeometry(8, 8, 305, 225);
    pnlMain->SetBevels(Bevel::Raised, Bevel::Lowered);

    QFont company = DesignFont(27, true);
    company.setUnderline(true);
    QFont caption = DesignFont(11, true);
    const QString unknown = QStringLiteral("?");
    QWidget* p = pnlMain;

    // clang-format off
    lblCompany = MakeLabel(p, "lblCompany", 16, 8, unknown, company);
    label1 = MakeLabel(p, "label1", 8, 52, QStringLiteral("Product Name:"), caption);
    lblProductName = MakeLabel(p, "lblProductName", 108, 52, unknown, system);
    label2 = MakeLabel(p, "label2", 8, 76, QStringLiteral("Version:"), caption);
    lblVersion = MakeLabel(p, "lblVersion", 108, 76, unknown, system);
    label3 = MakeLabel(p, "label3", 8, 104, QStringLiteral("Copyright:"), caption);
    Label6 = MakeLabel(p, "Label6", 96, 100, QStringLiteral("\u00A9"), system);
    lblCopyRight = MakeLabel(p, "lblCopyRight", 108, 104, unknown, system);
    label4 = MakeLabel(p, "label4", 8, 132, QStringLiteral("Programmed by"), caption);
    lblAuthor = MakeLabel(p, "lblAuthor", 108, 128, unknown, system);
    Label5 = MakeLabel(p, "Label5", 8, 156, QStringLiteral("E-mail:"), system);
    lblEmail = MakeLabel(p, "lblEmail", 76, 156, unknown, system);
    Label7 = MakeLabel(p, "Label7", 8, 184, QStringLiteral("Web:"), system);
    lblWeb = MakeLabel(p, "lblWeb", 72, 184, unknown, system);
    // clang-format on

    // "Programmed by" fills its column in wide fonts and then touches the author's name: its
    // letters close up a little, as far as that keeps a space, and it wraps only beyond that.
    KeepClearOf(label4, lblAuthor->x(), system);
    label4->setWordWrap(true);
    label4->setFixedWidth(100);
    label4->adjustSize();
    for (QLabel* black : {label1, label2, label3, label4}) {
        QPalette palette = black->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        black->setPalette(palette);
    }

    ProgramIcon = new QLabel(p);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(232, 84, 32, 32);
    ProgramIcon->setPixmap(ProgramIconPixmap(32));

    bitbtnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    bitbtnOK->setFont(DesignFont(11, true));
    bitbtnOK->setGeometry(119, 242, 77, 27);
    bitbtnOK->setDefault(true);
    connect(bitbtnOK, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TfrmAboutBox::FormShow() {
    const auto texts = AboutTexts();
    const std::array<QLabel*, AboutTextCount> labels = {
        lblCompany, lblProductName, lblVersion, lblCopyRight, lblAuthor, lblEmail, lblWeb};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(QString::fromStdString(texts[i]));
        labels[i]->adjustSize();
    }
    // A screen reader speaks a dialog's name and only its labels of three words or more: the
    // name carries what the box is about.
    setAccessibleName(QStringLiteral("About ") + lblProductName->text() +
                      QStringLiteral(", Version ") + lblVersion->text() +
                      QStringLiteral(", Copyright \u00A9 ") + lblCopyRight->text());
    bitbtnOK->setFocus();
}

} // namespace qubrixel
