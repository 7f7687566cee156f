// SPDX-License-Identifier: MIT
#include "forms/Winpatrn.h"

#include "game/WinningPatterns.h"
#include "qt/Announcements.h"
#include "qt/QtControls.h"
#include "qt/QtDesignValues.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace qubrixel {

TfrmWinningPatterns::TfrmWinningPatterns(WinningPatterns& rules, QWidget* parent)
    : ShownForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      rules_(rules), cellLines_(new Announcements(this)) {
    setObjectName(QStringLiteral("frmWinningPatterns"));
    setWindowTitle(QStringLiteral("Winning Patterns"));
    setFont(DesignFont(13));
    setFixedSize(ClientWidth, ClientHeight);

    lblWinningPattern = new QtLabel(QStringLiteral("Winning Pattern #"), this);
    lblWinningPattern->setObjectName(QStringLiteral("lblWinningPattern"));
    lblWinningPattern->move(24, 8);
    lblWinningPattern->adjustSize();

    lblWinPatternNumber = new QtLabel(QStringLiteral("01"), this);
    lblWinPatternNumber->setObjectName(QStringLiteral("lblWinPatternNumber"));
    lblWinPatternNumber->move(144, 8);
    // Room for "76" whatever the design caption measured.
    lblWinPatternNumber->setMinimumWidth(
        lblWinPatternNumber->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    lblWinPatternNumber->adjustSize();

    scrollbarWinningPatterns = new QtScrollBar(this);
    scrollbarWinningPatterns->setObjectName(QStringLiteral("scrollbarWinningPatterns"));
    scrollbarWinningPatterns->setGeometry(16, 32, 165, 21);
    scrollbarWinningPatterns->setRange(1, PatternCount);
    scrollbarWinningPatterns->setSingleStep(1);
    scrollbarWinningPatterns->setPageStep(10);
    scrollbarWinningPatterns->setValue(1);
    // The arrow keys step through the patterns too.
    scrollbarWinningPatterns->setFocusPolicy(Qt::StrongFocus);
    scrollbarWinningPatterns->setAccessibleName(QStringLiteral("Winning Pattern #"));

    bitbtnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    bitbtnOK->setGeometry(192, 24, 57, 29);
    bitbtnOK->setDefault(true);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    connect(scrollbarWinningPatterns, &QtScrollBar::changed, this, [this] {
        rules_.scrollbarWinningPatternsChange(*scrollbarWinningPatterns, *lblWinPatternNumber);
        DescribePattern();
    });
    connect(bitbtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmWinningPatterns::FormShow() {
    rules_.FormShow(*scrollbarWinningPatterns, *lblWinPatternNumber);
    DescribePattern();
}

// The number alone tells a reader nothing of the line: the number is described by its cells,
// and as the bar steps, after its value, the cells are said. (A new description of the
// focused bar would be said too, but cutting its value short.)
void TfrmWinningPatterns::DescribePattern() {
    const QString cells =
        QString::fromStdString(PatternSpokenCells(scrollbarWinningPatterns->value()));
    lblWinPatternNumber->setAccessibleDescription(cells);
    cellLines_->Say(cells);
}

} // namespace qubrixel
