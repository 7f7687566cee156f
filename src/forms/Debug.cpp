// SPDX-License-Identifier: MIT
#include "forms/Debug.h"

#include "platform/MessageBoxes.h"
#include "platform/TextPrinter.h"
#include "qt/Panel.h"
#include "qt/QtDesignValues.h"
#include "qt/SpinEdit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace qubrixel {
namespace {

// Shows the computer player's trace in a text box, prints it, and edits the two skill levels of
// the Computer vs Computer mode. The constructor builds and connects the controls, and FormShow
// then loads the stored levels into the spin edits. From there each change goes through
// StoreSkillLevel straight into the shared game modes, with no confirming step. The text box is
// the only store of the trace, so TraceLines and printing read the lines back from it.
constexpr int SkillLevelMinValue = 1;
// The range the spin edits are designed with; FormShow narrows it to the real levels.
constexpr int SkillLevelDesignMaxValue = 99;

// The value set here reaches no game mode, because the constructor connects the change signals
// only after both edits are made.
SpinEdit* MakeSkillLevelEdit(QWidget* parent, int left) {
    auto* edit = new SpinEdit(parent);
    edit->setGeometry(left, 24, 37, 26);
    edit->SetMinValue(SkillLevelMinValue);
    edit->SetMaxValue(SkillLevelDesignMaxValue);
    edit->SetValue(1);
    return edit;
}

} // namespace

TfrmDebug::TfrmDebug(DemoSkillLevels levels, TextPrinter& printer, MessageBoxes& boxes,
                     QWidget* parent)
    : ShownForm(parent, Qt::Window), levels_(levels), printer_(printer), boxes_(boxes) {
    setObjectName("frmDebug");
    setWindowTitle("frmDebug");
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(DesignFont(13));
    move(4, 2);
    resize(223, 474);

    Panel1 = new Panel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(57);

    btnPrint = new QPushButton("Print", Panel1);
    btnPrint->setObjectName("btnPrint");
    btnPrint->setGeometry(16, 8, 77, 41);

    lblskilllevel = new QLabel("C_vs_C skill levels", Panel1);
    lblskilllevel->setObjectName("lblskilllevel");
    lblskilllevel->adjustSize();
    // The desktop's sans-serif font is wider than the one the window was drawn for: where the
    // text would run past the right edge, it moves left, never over the Print button.
    const int labelLeft =
        std::max(btnPrint->geometry().right() + 8, std::min(112, width() - lblskilllevel->width()));
    lblskilllevel->move(labelLeft, 4);

    spineditSkillLevel1 = MakeSkillLevelEdit(Panel1, 128);
    spineditSkillLevel1->setObjectName("spineditSkillLevel1");
    spineditSkillLevel2 = MakeSkillLevelEdit(Panel1, 180);
    spineditSkillLevel2->setObjectName("spineditSkillLevel2");
    // The one label stands above both: each edit says which player's level it holds.
    spineditSkillLevel1->SetSpokenName("C_vs_C skill level, player 1");
    spineditSkillLevel2->SetSpokenName("C_vs_C skill level, player 2");

    memoDebug = new QPlainTextEdit(this);
    memoDebug->setObjectName("memoDebug");
    QFont memoFont("Times New Roman");
    memoFont.setStyleHint(QFont::Serif);
    memoFont.setPixelSize(9);
    memoDebug->setFont(memoFont);
    QPalette memoPalette = memoDebug->palette();
    memoPalette.setColor(QPalette::Text, Qt::black);
    memoDebug->setPalette(memoPalette);
    memoDebug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoDebug->setPlainText("Memo");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(memoDebug, 1);

    connect(spineditSkillLevel1, &SpinEdit::changed, this, &TfrmDebug::spineditSkillLevel1Change);
    connect(spineditSkillLevel2, &SpinEdit::changed, this, &TfrmDebug::spineditSkillLevel2Change);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmDebug::btnPrintClick);
}

void TfrmDebug::AppendTraceLine(const std::string& line) {
    memoDebug->appendPlainText(QString::fromStdString(line));
}

void TfrmDebug::ClearTrace() {
    memoDebug->clear();
}

std::vector<std::string> TfrmDebug::TraceLines() const {
    std::vector<std::string> lines;
    const QTextDocument* document = memoDebug->document();
    // An empty document still holds one empty block, so without this test the loop would return
    // one empty line instead of none.
    if (document->isEmpty()) {
        return lines;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    return lines;
}

void TfrmDebug::FormShow() {
    spineditSkillLevel1->SetMaxValue(MaxSkillLevel);
    spineditSkillLevel2->SetMaxValue(MaxSkillLevel);
    spineditSkillLevel1->SetValue(levels_.Level(1));
    spineditSkillLevel2->SetValue(levels_.Level(2));
    // Setting an unchanged text fires no change, yet the shown values must be the stored ones.
    spineditSkillLevel1Change();
    spineditSkillLevel2Change();
}

void TfrmDebug::StoreSkillLevel(int player, const SpinEdit& edit) {
    // Any typed integer is kept, saturated to what a skill level can hold.
    const int value = std::clamp<int>(edit.Value(), std::numeric_limits<std::int16_t>::min(),
                                      std::numeric_limits<std::int16_t>::max());
    levels_.SetLevel(player, static_cast<std::int16_t>(value));
}

void TfrmDebug::spineditSkillLevel1Change() {
    StoreSkillLevel(1, *spineditSkillLevel1);
}

void TfrmDebug::spineditSkillLevel2Change() {
    StoreSkillLevel(2, *spineditSkillLevel2);
}

void TfrmDebug::btnPrintClick() {
    const QFont font = memoDebug->font();
    const PrintFont printFont{font.family().toStdString(), font.pixelSize()};
    // Prints the lines present at the time of the click in the text box's own font. A failure is
    // reported in a message box and leaves the trace as it was.
    switch (printer_.PrintLines(TraceLines(), printFont)) {
    case PrintResult::Printed:
        break;
    case PrintResult::NoDefaultPrinter:
        boxes_.Error("No default printer is installed");
        break;
    case PrintResult::Failed:
        boxes_.Error("The trace could not be printed");
        break;
    }
}

} // namespace qubrixel
