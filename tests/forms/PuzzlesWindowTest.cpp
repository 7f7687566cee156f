// SPDX-License-Identifier: MIT
// The puzzles window through the View menu of the real main window: a puzzle solved by typed
// and clicked moves and one failed, with its winning sequence shown, in the modal window's own
// loop; the main board untouched, the count kept for the run and nothing written. Runs
// offscreen and, by forms_under_x, on a real X server.
#include "board/BoardText.h"
#include "forms/FormWindows.h"
#include "forms/MainWindowRig.h"
#include "forms/Puzzles.h"
#include "puzzle/PuzzleFile.h"
#include "qt/Announcements.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace qubrixel::testing {
namespace {

// Level 1: 01 makes two threats at once. Level 2: 01 threatens 04; blocked, 13 makes two.
constexpr const char* LevelOne = ".11.1...1.............................2.....2.........2.2.......";
constexpr const char* LevelTwo = ".11.1........11...........................2.2.......2........2.2";

struct Rig : MainWindowServices {
    NoPrinter printer;
    FormWindows windows{printer, boxes, module};
    std::unique_ptr<TForm1> form;
    Rig() {
        form = std::make_unique<TForm1>(Services(windows));
        windows.Attach(form->Game());
    }
    ~Rig() {
        windows.Detach();
        form.reset();
    }
    void WritePuzzles(const std::string& text) {
        QFile file(dir.filePath(QStringLiteral("puzzles.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // Opens View > Puzzles... and runs `drive` on the modal window once it is up; returns
    // when the window has closed.
    void WithPuzzles(const std::function<void(TfrmPuzzles&)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TfrmPuzzles*>(QApplication::activeModalWidget());
            if (window != nullptr) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(window));
                drive(*window);
                driven = true;
                QTest::mouseClick(window->btnClose, Qt::LeftButton);
            }
        });
        form->Widget<QAction>("menuPuzzles")->trigger();
        EXPECT_TRUE(driven) << "no puzzles window came up";
    }
};

std::string TwoPuzzles() {
    return FormatPuzzleFile({{*ParseBoard(LevelOne), 1, 1}, {*ParseBoard(LevelTwo), 1, 2}});
}

void Type(TfrmPuzzles& w, const char* keys) {
    for (const char* k = keys; *k != '\0'; ++k) {
        QTest::keyClick(w.windowHandle(), *k);
    }
}

std::string Text(const QLabel* label) {
    return label->text().toStdString();
}

class PuzzlesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        rig.WritePuzzles(TwoPuzzles());
        rig.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.form.get()));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    Rig rig;
};

TEST_F(PuzzlesWindow, APuzzleIsSolvedByTypedAndClickedMovesAndCountedForTheRun) {
    const QStringList before = QDir(rig.dir.path()).entryList(QDir::Files);
    rig.WithPuzzles([](TfrmPuzzles& w) {
        w.cbLevel->setCurrentIndex(1);
        EXPECT_EQ(w.Session().Start().level, 2);
        EXPECT_EQ(Text(w.lblSolved), "Puzzles solved: 0");
        // Digits typed with the focus in the level box are the board's alone.
        w.cbLevel->setFocus();
        EXPECT_TRUE(w.cbLevel->hasFocus());
        Type(w, "0");
        EXPECT_EQ(w.panelMove->Caption(), "0?");
        Type(w, "1");
        EXPECT_EQ(w.Session().Start().level, 2);
        // The threat at 04 is blocked there.
        EXPECT_EQ(w.Square(1)->ColorValue(), Colors::Red);
        EXPECT_EQ(w.Square(4)->ColorValue(), Colors::Blue);
        EXPECT_FALSE(w.Square(4)->isEnabled());
        EXPECT_EQ(Text(w.lblInformation), "PLAYER #2 answers 04. PLAYER #1's move.");
        EXPECT_EQ(w.Lines().LastLine().toStdString(),
                  "PLAYER #1 01, PLAYER #2 04, PLAYER #1's move");
        // A first digit the level box would take for a search of its items ("1 (1 threat)").
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        Type(w, "13");
        EXPECT_EQ(w.Session().Start().level, 2);
        EXPECT_EQ(w.Square(9)->ColorValue(), Colors::Blue);
        QTest::mouseClick(w.Square(16), Qt::LeftButton);
        EXPECT_EQ(w.Session().State(), PuzzleState::Solved);
        EXPECT_EQ(Text(w.lblInformation), "Solved: PLAYER #1 completes a line.");
        EXPECT_EQ(Text(w.lblSolved), "Puzzles solved: 1");
        EXPECT_FALSE(w.Square(20)->isEnabled()); // over: the board takes no more moves
        EXPECT_FALSE(w.btnHint->isEnabled());
    });
    // The main board is as it was, the count lasts while the program runs, nothing is written.
    for (int cell = 1; cell <= CellCount; ++cell) {
        EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(cell));
    }
    rig.WithPuzzles([](TfrmPuzzles& w) { EXPECT_EQ(Text(w.lblSolved), "Puzzles solved: 1"); });
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files), before);
}

TEST_F(PuzzlesWindow, AQuietMoveFailsThePuzzleAndShowsTheWinningSequence) {
    rig.WithPuzzles([](TfrmPuzzles& w) {
        w.cbLevel->setCurrentIndex(1);
        QTest::mouseClick(w.btnHint, Qt::LeftButton);
        const int hint = w.Session().Hint();
        ASSERT_NE(hint, 0);
        EXPECT_EQ(Text(w.lblInformation),
                  "Hint: play " + std::string(hint < 10 ? "0" : "") + std::to_string(hint) + ".");
        // A refused entry changes nothing.
        Type(w, "02");
        EXPECT_EQ(w.Lines().LastLine().toStdString(), "Refused: 02 is taken");
        EXPECT_EQ(w.panelMove->Caption(), "??");
        EXPECT_TRUE(w.Session().Moves().empty());
        Type(w, "40");
        EXPECT_EQ(w.Session().State(), PuzzleState::Failed);
        const std::string sequence = SequenceText(w.Session().WinningSequence());
        EXPECT_FALSE(sequence.empty());
        EXPECT_NE(Text(w.lblInformation).find("The winning sequence was " + sequence + "."),
                  std::string::npos)
            << Text(w.lblInformation);
        EXPECT_FALSE(w.Square(20)->isEnabled());
        EXPECT_EQ(Text(w.lblSolved), "Puzzles solved: 0");
        // Try Again sets the same puzzle up afresh.
        QTest::mouseClick(w.btnTryAgain, Qt::LeftButton);
        EXPECT_EQ(w.Session().State(), PuzzleState::Playing);
        EXPECT_TRUE(w.Square(40)->isEnabled());
    });
}

TEST_F(PuzzlesWindow, SquaresAndWhereAmISayThePuzzleAndWhoseMoveItIs) {
    rig.WithPuzzles([](TfrmPuzzles& w) {
        EXPECT_EQ(w.Square(2)->accessibleName().toStdString(),
                  "Square 2, plane 0, row 0, column 1, PLAYER #1");
        EXPECT_EQ(w.Square(1)->accessibleName().toStdString(),
                  "Square 1, plane 0, row 0, column 0, empty");
        EXPECT_EQ(w.Summary(), "Puzzle 1 of 1, level 1. PLAYER #1: 02, 03, 05, 09. "
                               "PLAYER #2: 39, 45, 55, 57. PLAYER #1's move");
        Type(w, "01");
        EXPECT_EQ(w.Square(4)->accessibleName().toStdString(),
                  "Square 4, plane 0, row 0, column 3, PLAYER #2, last move");
        Type(w, "13");
        EXPECT_NE(w.Square(13)->accessibleName().toStdString().find("winning line"),
                  std::string::npos);
        EXPECT_NE(w.Summary().find("Solved"), std::string::npos);
    });
}

TEST_F(PuzzlesWindow, ADamagedFileIsRefusedByLineAndTheItemIsLockedDuringAGame) {
    // Boxes of the start-up steps come before ours.
    const std::size_t before = rig.boxes.shown.size();
    rig.WritePuzzles(std::string(PuzzleFormatLine) + "\n" + LevelOne + " 1 99\n");
    rig.form->Widget<QAction>("menuPuzzles")->trigger();
    ASSERT_EQ(rig.boxes.shown.size(), before + 1);
    EXPECT_EQ(rig.boxes.shown[before].caption, "Error");
    EXPECT_EQ(rig.boxes.shown[before].text,
              "The puzzle file \"" + rig.dir.filePath(QStringLiteral("puzzles.txt")).toStdString() +
                  "\" is damaged: line 2: the level must be a number from 1 to 16.");
    QFile::remove(rig.dir.filePath(QStringLiteral("puzzles.txt")));
    rig.form->Widget<QAction>("menuPuzzles")->trigger();
    ASSERT_EQ(rig.boxes.shown.size(), before + 2);
    EXPECT_NE(rig.boxes.shown[before + 1].text.find("Cannot read the puzzles"), std::string::npos);

    rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
    EXPECT_TRUE(rig.form->Widget<QAction>("menuPuzzles")->isEnabled());
    QTest::mouseClick(rig.form->Widget<QtButton>("btnStartStop"), Qt::LeftButton);
    ASSERT_TRUE(rig.form->Game().State().GameInProgress);
    EXPECT_FALSE(rig.form->Widget<QAction>("menuPuzzles")->isEnabled());
}

} // namespace
} // namespace qubrixel::testing
