// SPDX-License-Identifier: MIT
#pragma once

#include "forms/ShownForm.h"
#include "game/GameMode.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qubrixel {

class MessageBoxes;
class Panel;
class SpinEdit;
class TextPrinter;

// The debug trace window, shown beside the main window in debug mode. It collects the
// computer player's reasoning line by line, prints it, and sets the two skill levels of
// the Computer vs Computer mode directly. Closing it only hides it; the trace goes on.
// The modes behind the levels, the printer and the boxes must outlive the window.
class TfrmDebug : public ShownForm<QWidget> {
    Q_OBJECT
public:
    TfrmDebug(DemoSkillLevels levels, TextPrinter& printer, MessageBoxes& boxes,
              QWidget* parent = nullptr);

    // One new last line of memoDebug.
    void AppendTraceLine(const std::string& line);
    // Empties memoDebug.
    void ClearTrace();
    // The lines of memoDebug, first to last; none when it is empty.
    std::vector<std::string> TraceLines() const;

    void FormShow() override;
    void spineditSkillLevel1Change();
    void spineditSkillLevel2Change();
    void btnPrintClick();

    Panel* Panel1;
    QPushButton* btnPrint;
    QLabel* lblskilllevel;
    SpinEdit* spineditSkillLevel1;
    SpinEdit* spineditSkillLevel2;
    QPlainTextEdit* memoDebug;

private:
    void StoreSkillLevel(int player, const SpinEdit& edit);

    DemoSkillLevels levels_;
    TextPrinter& printer_;
    MessageBoxes& boxes_;
};

} // namespace qubrixel
