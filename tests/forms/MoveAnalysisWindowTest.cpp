// SPDX-License-Identifier: MIT
// Analyse in the move record window over the real main window: the verdicts found on a worker
// while the window goes on, shown as marks, as the line under the list, at every replay step
// and to a screen reader; Cancel, a new game and closing the window stop it.
#include "forms/FormWindows.h"
#include "forms/Main.h"
#include "forms/MainWindowRig.h"
#include "forms/MoveAnalysis.h"
#include "forms/MoveRecordWindow.h"
#include "qt/Announcements.h"
#include "qt/QtControls.h"
#include "support/FakeDisk.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace qubrixel::testing {
namespace {

// ANN holds 01 02 03 and BOB 17 18 19: ANN plays 64 instead of 04 and BOB wins at 20.
constexpr const char* kSlipGame = "Qubrixel saved game 1\r\nMode=Human vs Human\r\n"
                                  "Name1=ANN\r\nLevel1=1\r\nName2=BOB\r\nLevel2=1\r\nFirst=1\r\n"
                                  "Move=1\r\nMove=17\r\nMove=2\r\nMove=18\r\nMove=3\r\n"
                                  "Move=19\r\nMove=64\r\nMove=20\r\nResult=BOB wins\r\n";

struct AnalysisRig : MainWindowServices {
    NoPrinter printer;
    FormWindows windows{printer, boxes, module};
    ScriptedFileDialogs dialogs;
    FakeDisk disk;
    std::unique_ptr<TForm1> form;
    TfrmMoveRecord* record = nullptr;

    AnalysisRig() {
        form = std::make_unique<TForm1>(Services(windows));
        windows.Attach(form->Game());
        windows.AttachMoveRecord({dialogs, disk, boxes});
        form->show();
        Settle();
        form->Widget<QAction>("HumanvsHuman1")->trigger();
        form->Widget<QAction>("menuMoveRecord")->trigger();
        Settle();
        record = windows.MoveRecordWindow();
    }
    ~AnalysisRig() {
        windows.Detach();
        form.reset();
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    MoveAnalysis& Analysis() { return *record->analysis; }
    void Open(const char* text) {
        disk.files["/games/game.QGM"] = {text, 0};
        dialogs.openAnswers = {std::string("/games/game.QGM")};
        Click(record->btnOpenGame);
    }
    static void Click(QPushButton* b) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Runs the event loop until `done`, counting the turns a zero timer had meanwhile: a
    // frozen window has none.
    int WaitFor(const std::function<bool()>& done) {
        int turns = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
        ticker.start(0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return turns;
    }
    QString Line(int row) const { return record->listMoves->item(row)->text(); }
    QString Spoken(int row) const {
        return record->listMoves->item(row)->data(Qt::AccessibleTextRole).toString();
    }
};

TEST(MoveRecordWindow, AnalyseMarksTheMovesAndShowsEachVerdictAtItsReplayStep) {
    AnalysisRig rig;
    MoveAnalysis& analysis = rig.Analysis();
    // The turning points of this game need no deep search (the verdicts' own test uses the
    // full budget); the opening stays unsettled.
    analysis::AnalysisLimits small = analysis::DefaultAnalysisLimits();
    small.workPerPosition = 50000;
    analysis.SetLimits(small);
    EXPECT_FALSE(analysis.btnAnalyse->isEnabled()) << "no game to analyse yet";
    rig.Open(kSlipGame);
    ASSERT_TRUE(analysis.btnAnalyse->isEnabled());
    EXPECT_EQ(analysis.btnAnalyse->text(), "&Analyse");
    EXPECT_FALSE(analysis.progressAnalysis->isVisible());

    AnalysisRig::Click(analysis.btnAnalyse);
    EXPECT_TRUE(analysis.Running());
    EXPECT_TRUE(analysis.progressAnalysis->isVisible());
    EXPECT_TRUE(analysis.btnCancelAnalysis->isVisible());
    EXPECT_FALSE(analysis.btnAnalyse->isEnabled());
    EXPECT_GT(rig.WaitFor([&] { return !analysis.Running(); }), 3)
        << "the window's loop ran throughout";
    ASSERT_EQ(analysis.VerdictsFound(), 8U);
    EXPECT_FALSE(analysis.progressAnalysis->isVisible());

    // Every move's line has its mark, and its verdict in words for a screen reader; what the
    // solver makes of the opening moves depends on how far it sees, the end does not.
    for (int row = 0; row < 8; ++row) {
        const QString move = rig.record->listMoves->item(row)->text().left(10);
        const QString words =
            rig.record->listMoves->item(row)->data(Qt::AccessibleDescriptionRole).toString();
        EXPECT_FALSE(words.isEmpty()) << row;
        EXPECT_EQ(rig.Spoken(row), move.trimmed() + ", " + words) << row;
    }
    EXPECT_EQ(rig.Line(6), "7  ANN  64  ?");
    EXPECT_EQ(rig.Line(7), "8  BOB  20  !");
    EXPECT_EQ(rig.Line(8), "BOB wins");
    EXPECT_EQ(rig.Spoken(6), "7  ANN  64, let the win slip (04 won by force)");
    if (rig.Line(0).endsWith("~")) {
        EXPECT_EQ(rig.Spoken(0), "1  ANN  01, unsettled");
    }

    // Each replay step shows its move's verdict under the list, and says it.
    const auto* said = analysis.findChild<Announcements*>();
    ASSERT_NE(said, nullptr);
    AnalysisRig::Click(rig.record->btnFirst);
    EXPECT_EQ(analysis.lblVerdict->text(), "");
    for (int i = 0; i < 7; ++i) {
        AnalysisRig::Click(rig.record->btnForward);
    }
    EXPECT_EQ(analysis.lblVerdict->text(), "Move 7: let the win slip (04 won by force)");
    EXPECT_EQ(said->LastLine(), "Move 7: let the win slip (04 won by force)");
    AnalysisRig::Click(rig.record->btnLast);
    EXPECT_EQ(analysis.lblVerdict->text(), "Move 8: kept the win");
    AnalysisRig::Click(rig.record->btnBack);
    EXPECT_EQ(said->LastLine(), "Move 7: let the win slip (04 won by force)");

    // A move picked in the list shows its verdict too; the list's own item says it.
    rig.record->listMoves->setCurrentRow(7);
    EXPECT_EQ(analysis.lblVerdict->text(), "Move 8: kept the win");

    // The verdicts belong to that game: a new one drops them.
    rig.form->Widget<QtButton>("btnStartStop")->click();
    AnalysisRig::Settle();
    EXPECT_EQ(analysis.VerdictsFound(), 0U);
    EXPECT_FALSE(analysis.btnAnalyse->isEnabled()) << "not during a game";
    EXPECT_EQ(analysis.lblVerdict->text(), "");
}

TEST(MoveRecordWindow, AnAnalysisStoppedMidWayLeavesTheWindowLive) {
    AnalysisRig rig;
    MoveAnalysis& analysis = rig.Analysis();
    // Enough work a position that the opening's four unsettled positions after the first
    // verdict outlast the stop by far.
    analysis::AnalysisLimits limits = analysis::DefaultAnalysisLimits();
    limits.workPerPosition = 300000;
    analysis.SetLimits(limits);
    rig.Open(kSlipGame);
    const auto stopped = [&](const std::function<void()>& stop) {
        AnalysisRig::Click(analysis.btnAnalyse);
        rig.WaitFor([&] { return analysis.VerdictsFound() >= 1; });
        EXPECT_LT(analysis.VerdictsFound(), 8U) << "still at work when stopped";
        stop();
        AnalysisRig::Settle();
        EXPECT_FALSE(analysis.Running());
    };

    // Cancel: the verdicts found so far stay, the rest never come, and the window goes on.
    stopped([&] { AnalysisRig::Click(analysis.btnCancelAnalysis); });
    const std::size_t found = analysis.VerdictsFound();
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    rig.WaitFor([&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_EQ(analysis.VerdictsFound(), found);
    EXPECT_FALSE(analysis.progressAnalysis->isVisible());
    EXPECT_TRUE(analysis.btnAnalyse->isEnabled());
    AnalysisRig::Click(rig.record->btnFirst);
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(1));
    AnalysisRig::Click(rig.record->btnForward);
    EXPECT_FALSE(rig.form->Game().CurrentBoard().IsEmpty(1));

    // Closing the window stops it, and so does a new game.
    stopped([&] { rig.record->close(); });
    rig.form->Widget<QAction>("menuMoveRecord")->trigger();
    AnalysisRig::Settle();
    ASSERT_TRUE(rig.record->isVisible());
    stopped([&] { rig.form->Widget<QtButton>("btnStartStop")->click(); });
    EXPECT_EQ(analysis.VerdictsFound(), 0U);
    EXPECT_TRUE(rig.form->Game().ContextForTests().state.GameInProgress);
}

} // namespace
} // namespace qubrixel::testing
