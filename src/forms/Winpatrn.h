// SPDX-License-Identifier: MIT
#pragma once

#include "forms/ShownForm.h"

#include <QDialog>

class QPushButton;

namespace qubrixel {

class Announcements;
class QtLabel;
class QtScrollBar;
class WinningPatterns;

// The winning patterns viewer: a scroll bar through the 76 lines, each shown on the main
// window's own board. Created for one modal showing; the rules must outlive it.
class TfrmWinningPatterns : public ShownForm<QDialog> {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 268;
    static constexpr int ClientHeight = 66;

    explicit TfrmWinningPatterns(WinningPatterns& rules, QWidget* parent = nullptr);

    QtLabel* lblWinningPattern;
    QtLabel* lblWinPatternNumber;
    QtScrollBar* scrollbarWinningPatterns;
    QPushButton* bitbtnOK;

    void FormShow() override;
    // What a screen reader was told last of the pattern (tests).
    const Announcements& CellLines() const { return *cellLines_; }

private:
    void DescribePattern();

    WinningPatterns& rules_;
    Announcements* cellLines_;
};

} // namespace qubrixel
