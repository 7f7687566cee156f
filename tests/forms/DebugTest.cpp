// SPDX-License-Identifier: MIT
#include "forms/Debug.h"
#include "forms/SpokenControls.h"

#include "platform/TextPrinter.h"
#include "qt/Panel.h"
#include "qt/QtTextPrinter.h"
#include "qt/SpinEdit.h"
#include "support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Lines = std::vector<std::string>;

// Stands in for a real printer: it keeps what it was asked to print and answers with whatever
// result the test has set.
class FakePrinter : public TextPrinter {
public:
    // Lines and font are stored together, so `jobs[i]` and `fonts[i]` describe the same request. A
    // request is recorded even when the answer is a failure.
    PrintResult PrintLines(const Lines& lines, const PrintFont& font) override {
        jobs.push_back(lines);
        fonts.push_back(font);
        return result;
    }
    PrintResult result = PrintResult::Printed;
    std::vector<Lines> jobs;
    std::vector<PrintFont> fonts;
};

// The window is built with the fixture but stays hidden until a test calls `Shown()`, so a test
// can still look at it, or change the levels in `modes`, before the first showing loads them.
class DebugWindow : public ::testing::Test {
protected:
    // This body runs after `form` has been built on `modes`, so the window sees what is set here
    // when it is shown, not in its constructor.
    DebugWindow() {
        for (int mode = 0; mode < 3; ++mode) {
            modes[mode].Init(mode);
        }
    }

    // The window, shown as the main window shows it at start-up.
    TfrmDebug& Shown() {
        form.show();
        return form;
    }

    // Reads the level stored in the game mode, not the text in the field, so a test can tell the
    // two apart while they differ. The tests pass player 1 or 2.
    std::int16_t Level(int player) const { return modes[ComputerVsComputer].SkillLevel[player]; }

    // `modes`, `printer` and `boxes` must stay declared above `form`: members are built in this
    // order, and the window is given all three. It is also destroyed before them.
    std::array<TGameMode, 3> modes;
    FakePrinter printer;
    testing::ScriptedMessageBoxes boxes;
    TfrmDebug form{modes, printer, boxes};
};

TEST_F(DebugWindow, ControlsAtTheirDesignedPlaces) {
    EXPECT_EQ(form.windowTitle(), "frmDebug");
    EXPECT_TRUE(form.isWindow());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.pos(), QPoint(4, 2));
    EXPECT_EQ(form.size(), QSize(223, 474));
    EXPECT_EQ(form.font().pixelSize(), 13);

    // As designed, before the first showing narrows the range.
    for (SpinEdit* edit : {form.spineditSkillLevel1, form.spineditSkillLevel2}) {
        EXPECT_EQ(edit->MinValue(), 1);
        EXPECT_EQ(edit->MaxValue(), 99);
        EXPECT_EQ(edit->Value(), 1);
        EXPECT_EQ(edit->parentWidget(), form.Panel1);
    }

    Shown();
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 0, 223, 57));
    EXPECT_EQ(form.btnPrint->parentWidget(), form.Panel1);
    EXPECT_EQ(form.btnPrint->text(), "Print");
    EXPECT_EQ(form.btnPrint->geometry(), QRect(16, 8, 77, 41));
    EXPECT_EQ(form.lblskilllevel->parentWidget(), form.Panel1);
    EXPECT_EQ(form.lblskilllevel->text(), "C_vs_C skill levels");
    // At its designed place unless its text would run past the window's edge there.
    EXPECT_EQ(form.lblskilllevel->y(), 4);
    // A label up to 111 pixels wide stays at 112, since 223 - 111 = 112. One 120 pixels wide
    // starts at 103 and so ends at the window's edge.
    EXPECT_EQ(form.lblskilllevel->x(), std::min(112, 223 - form.lblskilllevel->width()));
    EXPECT_EQ(form.spineditSkillLevel1->geometry(), QRect(128, 24, 37, 26));
    EXPECT_EQ(form.spineditSkillLevel2->geometry(), QRect(180, 24, 37, 26));

    // The memo fills the rest of the window.
    EXPECT_EQ(form.memoDebug->geometry(), QRect(0, 57, 223, 474 - 57));
    EXPECT_EQ(form.memoDebug->font().family(), "Times New Roman");
    EXPECT_EQ(form.memoDebug->font().pixelSize(), 9);
    EXPECT_EQ(form.memoDebug->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(form.memoDebug->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A new window's trace already holds the line "Memo". Tests that don't clear the trace first
    // have to count it in.
    EXPECT_EQ(form.TraceLines(), Lines{"Memo"});
}

TEST_F(DebugWindow, AScreenReaderCallsEachSkillLevelByItsPlayer) {
    Shown();
    // The fault list names the edits by class: neither is among them.
    for (const std::string& fault : testing::UnnamedOrAlikeControls(&form)) {
        EXPECT_EQ(fault.find("QLineEdit"), std::string::npos) << fault;
    }
    EXPECT_EQ(form.spineditSkillLevel1->Editor()->accessibleName(), "C_vs_C skill level, player 1");
    EXPECT_EQ(form.spineditSkillLevel2->Editor()->accessibleName(), "C_vs_C skill level, player 2");
}

TEST_F(DebugWindow, ShowingLoadsTheDemoLevelsLimitedAndStoresThemBack) {
    struct Case {
        int stored;
        int shown;
    };
    // 1 is already the text before the showing, so no change fires for it by itself.
    for (const Case c :
         {Case{11, 11}, Case{1, 1}, Case{0, 1}, Case{-4, 1}, Case{16, 15}, Case{300, 15}}) {
        // Each case needs a new window, because the first showing narrows the fields' range and
        // would carry over into the next case.
        std::array<TGameMode, 3> fresh;
        // The tried value goes to player 1 while player 2 keeps 5, so a level written to the wrong
        // player would show.
        fresh[ComputerVsComputer].SkillLevel = {0, static_cast<std::int16_t>(c.stored), 5};
        // The same value in another mode must survive untouched: a stored 300 becomes 15 for the
        // demonstration but stays 300 here.
        fresh[HumanVsComputer].SkillLevel = {0, 3, static_cast<std::int16_t>(c.stored)};
        TfrmDebug window(fresh, printer, boxes);
        window.show();
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        EXPECT_EQ(window.spineditSkillLevel1->MaxValue(), MaxSkillLevel);
        EXPECT_EQ(window.spineditSkillLevel2->MaxValue(), MaxSkillLevel);
        EXPECT_EQ(window.spineditSkillLevel1->Editor()->text(), QString::number(c.shown));
        EXPECT_EQ(window.spineditSkillLevel2->Editor()->text(), "5");
        // The limited value is written back on showing, without any typing: -4 is stored as 1 and
        // 16 as 15.
        EXPECT_EQ(fresh[ComputerVsComputer].SkillLevel[1], c.shown);
        EXPECT_EQ(fresh[ComputerVsComputer].SkillLevel[2], 5);
        // Only the demonstration's levels belong to this window.
        EXPECT_EQ(fresh[HumanVsComputer].SkillLevel[2], c.stored);
    }
}

TEST_F(DebugWindow, SpinButtonsAndArrowKeysStayWithinTheLevels) {
    // Each level starts one step from its limit, so the first click reaches 15 or 1 and the
    // further steps must change nothing.
    modes[ComputerVsComputer].SkillLevel = {0, 14, 2};
    Shown();
    SpinEdit& one = *form.spineditSkillLevel1;
    SpinEdit& two = *form.spineditSkillLevel2;

    one.UpButton()->click();
    EXPECT_EQ(Level(1), 15);
    one.UpButton()->click();
    QTest::keyClick(one.Editor(), Qt::Key_Up);
    EXPECT_EQ(one.Editor()->text(), "15");
    EXPECT_EQ(Level(1), 15);
    QTest::keyClick(one.Editor(), Qt::Key_Down);
    EXPECT_EQ(Level(1), 14);

    two.DownButton()->click();
    EXPECT_EQ(Level(2), 1);
    two.DownButton()->click();
    QTest::keyClick(two.Editor(), Qt::Key_Down);
    EXPECT_EQ(two.Editor()->text(), "1");
    EXPECT_EQ(Level(2), 1);
    EXPECT_EQ(Level(1), 14);

    // A step from a typed value out of range lands inside it.
    two.Editor()->setText("40");
    // The step comes before the limit: 40 goes to 39, which is limited to 15. Limiting first would
    // give 15 and then 14.
    two.DownButton()->click();
    EXPECT_EQ(Level(2), 15);
}

// Moves the keyboard focus away from the field as a click or Tab on another control does.
void LeaveField(SpinEdit& edit, Qt::FocusReason reason = Qt::TabFocusReason) {
    // The event goes straight to the inner editor, so this works even where windows are never
    // activated. `sendEvent` returns after the event is handled, so a local event object is enough
    // and the result can be checked at once.
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(edit.Editor(), &out);
}

TEST_F(DebugWindow, TypedTextIsStoredAsTypedAndLimitedWhenTheFieldIsLeft) {
    struct Case {
        const char* typed;
        int whileTyping;
        int afterLeaving;
        const char* textAfterLeaving;
    };
    Shown();
    SpinEdit& edit = *form.spineditSkillLevel2;
    // Text that is no number counts as level 1 but is left standing in the field. "99999" is held
    // at 32767, the largest 16-bit level, until leaving the field limits it to 15.
    for (const Case c : {Case{"7", 7, 7, "7"}, Case{"42", 42, 15, "15"}, Case{"0", 0, 1, "1"},
                         Case{"-3", -3, 1, "1"}, Case{"abc", 1, 1, "abc"}, Case{"", 1, 1, ""},
                         Case{"99999", 32767, 15, "15"}}) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Set behind the window's back, this 9 must still be there at the end of the case: editing
        // player 2's field may not write player 1's level.
        modes[ComputerVsComputer].SkillLevel[1] = 9;
        edit.Editor()->selectAll();
        // Emptying the field first keeps the cases apart; otherwise "42" could be typed after the
        // "7" left by the case before.
        QTest::keyClick(edit.Editor(), Qt::Key_Backspace);
        QTest::keyClicks(edit.Editor(), c.typed);
        EXPECT_EQ(Level(2), c.whileTyping);

        // Switching to another window is not leaving the field: the typed level plays there.
        LeaveField(edit, Qt::ActiveWindowFocusReason);
        // A typed 42 is therefore still 42 here, although it is above the highest level.
        EXPECT_EQ(Level(2), c.whileTyping);

        LeaveField(edit);
        EXPECT_EQ(edit.Editor()->text(), c.textAfterLeaving);
        EXPECT_EQ(Level(2), c.afterLeaving);
        EXPECT_EQ(Level(1), 9);
    }
}

TEST_F(DebugWindow, RealFocusMoveToTheOtherFieldLimitsTheTypedValue) {
    Shown();
    form.activateWindow();
    // Qt gives real focus events only in an active window, so without activation the checks below
    // would prove nothing.
    if (!QTest::qWaitForWindowActive(&form)) {
        GTEST_SKIP() << "this platform does not activate windows";
    }
    SpinEdit& one = *form.spineditSkillLevel1;
    one.setFocus(Qt::MouseFocusReason);
    one.Editor()->selectAll();
    QTest::keyClicks(one.Editor(), "20");
    EXPECT_EQ(Level(1), 20);
    // The spin buttons take no focus: a click steps from the typed value (19), then limits
    // it, rather than limiting first (15) and stepping from there (14).
    QTest::mouseClick(one.DownButton(), Qt::LeftButton);
    EXPECT_EQ(Level(1), 15);
    QTest::keyClicks(one.Editor(), "0");
    // The digit lands after the "15" left by the click, and the level follows the text to 150
    // because the field has not been left yet.
    EXPECT_EQ(Level(1), 150);
    // Moving the focus to the other field makes Qt send the first one its focus-out event, which
    // `LeaveField` imitates in the other tests.
    form.spineditSkillLevel2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(one.Editor()->text(), "15");
    EXPECT_EQ(Level(1), 15);
}

TEST_F(DebugWindow, TraceLinesAreAppendedAndCleared) {
    EXPECT_EQ(form.TraceLines(), Lines{"Memo"});
    form.AppendTraceLine("SK12/ 9: I will block you");
    form.AppendTraceLine("SK12/ 9: POSSIBLE MOVES:  4  16  (16)");
    // The parentheses around the list keep the commas inside its braces from being read as
    // separators of the macro's arguments.
    EXPECT_EQ(form.TraceLines(), (Lines{"Memo", "SK12/ 9: I will block you",
                                        "SK12/ 9: POSSIBLE MOVES:  4  16  (16)"}));
    form.ClearTrace();
    // A cleared trace has no lines at all, which differs from a trace holding one empty line.
    EXPECT_EQ(form.TraceLines(), Lines{});
    form.AppendTraceLine("SK1/ 1: Random move : (64)");
    // An empty string is a line of its own and must keep its place between its neighbours.
    form.AppendTraceLine("");
    form.AppendTraceLine("SK1/ 2: Random move : (1)");
    EXPECT_EQ(form.TraceLines(),
              (Lines{"SK1/ 1: Random move : (64)", "", "SK1/ 2: Random move : (1)"}));
}

TEST_F(DebugWindow, ClosingHidesTheWindowAndTheTraceGoesOn) {
    Shown();
    // Closing must hide the window without deleting it: the fixture owns it, and lines are still
    // appended afterwards.
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    form.AppendTraceLine("SK11/ 3: Block 3 in Slice(1-1)");
    EXPECT_EQ(form.TraceLines(), (Lines{"Memo", "SK11/ 3: Block 3 in Slice(1-1)"}));
}

TEST_F(DebugWindow, TheSkillLevelLabelShowsItsWholeText) {
    Shown();
    const QLabel* label = form.lblskilllevel;
    // The width the text needs is measured in the label's own font, so the check holds whichever
    // font the machine supplies.
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_GE(label->width(), needed);
    // Neither the panel nor the window cuts it at the right.
    EXPECT_LE(label->geometry().right(), form.Panel1->contentsRect().right()) << needed;
    EXPECT_LE(form.Panel1->geometry().right(), form.rect().right());
}

TEST_F(DebugWindow, PrintSendsEveryLineInTheMemoFont) {
    form.ClearTrace();
    form.AppendTraceLine("SK3/ 5: I will now win");
    form.AppendTraceLine("SK3/ 5: POSSIBLE MOVES:  22  (22)");
    form.btnPrint->click();
    // This has to be an ASSERT, which ends the test on failure, since the next lines index the
    // first job.
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0],
              (Lines{"SK3/ 5: I will now win", "SK3/ 5: POSSIBLE MOVES:  22  (22)"}));
    EXPECT_EQ(printer.fonts[0].family, "Times New Roman");
    EXPECT_EQ(printer.fonts[0].pixelHeight, 9);
    EXPECT_TRUE(boxes.shown.empty());

    form.ClearTrace();
    // An empty trace is still sent as a job, with no lines in it, and no message box appears.
    form.btnPrint->click();
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1], Lines{});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DebugWindow, PrintProblemsAreShownInAnErrorBox) {
    struct Case {
        PrintResult result;
        const char* text;
    };
    for (const Case c : {Case{PrintResult::NoDefaultPrinter, "No default printer is installed"},
                         Case{PrintResult::Failed, "The trace could not be printed"}}) {
        // Clearing the record makes the count of one below apply to this case's click alone.
        boxes.shown.clear();
        printer.result = c.result;
        form.btnPrint->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, "Error");
        EXPECT_EQ(boxes.shown[0].icon, "error");
        EXPECT_EQ(boxes.shown[0].text, c.text);
    }
    // A print that fails leaves the trace as it was.
    EXPECT_EQ(form.TraceLines(), Lines{"Memo"});
}

// Uses the real Qt printer with a PDF file as its target and reads the text back. The window is
// never shown, as printing does not depend on that.
TEST(DebugWindowPrint, ThePrintedPdfHoldsOneLinePerMemoLine) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; cannot read the print back";
    }
    // The directory and the PDF in it are removed when this object goes out of scope, so it must
    // outlive the reading below.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("trace.pdf");
    std::array<TGameMode, 3> modes;
    QtTextPrinter printer = QtTextPrinter::ToPdfFile(pdf.toStdString());
    testing::ScriptedMessageBoxes boxes;
    TfrmDebug form(modes, printer, boxes);
    form.AppendTraceLine("SK12/ 9: I will block you");
    form.AppendTraceLine("SK12/ 9: POSSIBLE MOVES:  4  16  (16)");
    form.AppendTraceLine("SK12/ 10: *** I win in 3");
    form.btnPrint->click();
    EXPECT_TRUE(boxes.shown.empty());

    QProcess process;
    // `-layout` keeps the text in its lines on the page, and the final "-" sends it to standard
    // output instead of a file.
    process.start(pdftotext, {"-layout", pdf, "-"});
    // `start` does not wait for the program. This waits up to 30 seconds and also fails if the
    // program could not be started.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    Lines printed;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        // Blank lines, and the form feed that ends a page, become empty when simplified and are
        // dropped, so the comparison covers lines with text.
        if (!line.simplified().isEmpty()) {
            printed.push_back(line.simplified().toStdString());
        }
    }
    // pdftotext gives runs of blanks as one.
    EXPECT_EQ(printed, (Lines{"Memo", "SK12/ 9: I will block you",
                              "SK12/ 9: POSSIBLE MOVES: 4 16 (16)", "SK12/ 10: *** I win in 3"}));
}

} // namespace
} // namespace qubrixel
