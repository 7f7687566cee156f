// SPDX-License-Identifier: MIT
// The move record window over the real main window: opened from the View menu, listing the
// moves typed on the board, taking them back and hinting in its own window only, saving,
// opening and replaying games between games.
#include "forms/MoveRecordWindow.h"
#include "forms/Cube.h"
#include "forms/FormWindows.h"
#include "forms/Main.h"
#include "forms/MainWindowRig.h"
#include "game/ComputerTurn.h"
#include "game/GameContext.h"
#include "game/MainGame.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"
#include "record/MoveRecord.h"
#include "solver/Masks.h"
#include "solver/PerfectBook.h"
#include "solver/Symmetry.h"
#include "support/FakeDisk.h"
#include "support/FakeFileSystem.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <thread>

namespace qubrixel::testing {
namespace {

// Holds the main window together with the services it runs on. Member order matters: form is built
// from windows, so windows comes before it and outlives it. The tests reach the game through form,
// and the fakes (boxes, dialogs, disk, sound, pump) both script the outside world and record what
// the game did to it.
struct RecordRig : MainWindowServices {
    NoPrinter printer;
    FormWindows windows{printer, boxes, module};
    ScriptedFileDialogs dialogs;
    FakeDisk disk;
    std::unique_ptr<TForm1> form;
    // The perfect opener's book beside the program, when a test names one.
    FakeFileSystem bookFiles;
    static constexpr const char* BookPath = "/opt/qubrixel/perfect.book";

    // The two parameters give three setups. With no arguments the game is told of no book at all;
    // with book the bytes are placed at BookPath first; with lookForBook alone the path is set but
    // holds no file, which is the missing-book case. The window is shown last, when the game, the
    // record window's services and the chooser are in place.
    explicit RecordRig(std::optional<std::string> book = std::nullopt, bool lookForBook = false) {
        form = std::make_unique<TForm1>(Services(windows));
        windows.Attach(form->Game());
        windows.AttachMoveRecord({dialogs, disk, boxes});
        if (book) {
            bookFiles.files[BookPath] = *book;
        }
        if (book || lookForBook) {
            form->Game().SetPerfectBookFile(bookFiles, BookPath);
            // The real choice on this thread: virtual time passes as the pump is driven, and
            // a worker's search would cost the computer its clock.
            MoveChooser real = RealMoveChooser(random);
            real.threaded = false;
            form->Game().SetMoveChooser(real);
        }
        form->show();
        Settle();
    }
    ~RecordRig() {
        // The form windows were attached to the form's game, so they are detached while that game
        // still exists; resetting the form first would leave them attached to a destroyed object.
        windows.Detach();
        form.reset();
    }
    // Runs five passes because an event handled in one pass may post another for the next. It
    // calls Qt's event loop alone, so tests that wait for a hint also drive rig.pump themselves.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // Call this before StartGame: the menu item is disabled during a game and Qt ignores a trigger
    // on a disabled action, so there might be no window to dereference. A window opened earlier
    // stays usable through the game.
    TfrmMoveRecord& OpenRecord() {
        form->Widget<QAction>("menuMoveRecord")->trigger();
        Settle();
        return *windows.MoveRecordWindow();
    }
    // Picks the mode and then presses the start button. The same button ends a running game as a
    // forfeit, so this is for use between games. The ASSERT leaves this helper alone; the calling
    // test runs on after a failure here.
    void StartGame(const char* modeItem) {
        form->Widget<QAction>(modeItem)->trigger();
        form->Widget<QtButton>("btnStartStop")->click();
        ASSERT_TRUE(State().GameInProgress);
    }
    // Keys typed into the main window, as a player types a cell's two digits.
    void Type(const char* keys) {
        // Takes two digits for a cell, so a low cell needs its zero: "07" is cell 7. The keys go
        // to the native window, from which Qt passes them on to the widget with the focus.
        for (const char* k = keys; *k != '\0'; ++k) {
            QTest::keyClick(form->windowHandle(), *k);
        }
        Settle();
    }
    GameState& State() { return form->Game().ContextForTests().state; }
    // Sends a real press and release at the button's centre. A disabled button ignores them, so a
    // test that clicks too early sees no change rather than an error.
    static void Click(QPushButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Reads the list from top to bottom. The result of a finished game is the line after the
    // moves, which is why tests take it with last() and count one line more than the moves.
    static QStringList Lines(TfrmMoveRecord& w) {
        QStringList lines;
        for (int i = 0; i < w.listMoves->count(); ++i) {
            lines << w.listMoves->item(i)->text();
        }
        return lines;
    }
};

TEST(MoveRecordWindow, ListsTypedMovesInThePlayersColoursAndTheResult) {
    RecordRig rig;
    TfrmMoveRecord& record = rig.OpenRecord();
    EXPECT_TRUE(record.isVisible());
    EXPECT_TRUE(record.isWindow());
    EXPECT_EQ(qobject_cast<QDialog*>(&record), nullptr);
    EXPECT_EQ(record.windowTitle(), "Move Record");
    // Beside the board wherever the screen has room for it (the small offscreen screen of
    // the quick run has none; the real X server's has).
    const QRect main = rig.form->frameGeometry();
    const QRect area = rig.form->screen()->availableGeometry();
    // The wider of the free strips to the left and right of the main window, less a gap of 8. On a
    // screen 1920 wide with the main window at 500 and 800 wide, the strips are 500 and 620, so
    // room is 612 and the check below applies to a record window of at most 604.
    const int room = std::max(main.left() - area.left(), area.right() - main.right()) - 8;
    if (room >= record.minimumSizeHint().width() + 8) {
        EXPECT_FALSE(record.frameGeometry().intersects(main)) << "beside the board, not over it";
    }

    rig.StartGame("HumanvsHuman1");
    EXPECT_FALSE(rig.form->Widget<QAction>("menuMoveRecord")->isEnabled());
    rig.Type("22");
    rig.Type("07");
    EXPECT_EQ(RecordRig::Lines(record), (QStringList{"1  PLAYER #1  22", "2  PLAYER #2  07"}));
    EXPECT_EQ(record.listMoves->item(0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(record.listMoves->item(1)->foreground().color(), QColor(0, 0, 255));
    EXPECT_FALSE(record.btnSaveGame->isEnabled());
    EXPECT_FALSE(record.btnOpenGame->isEnabled());

    // Two moves have been made, so it is player 1's turn again, and the forfeit falls on the
    // player to move. After three moves, as in the save test below, it falls on player 2.
    rig.form->Widget<QtButton>("btnStartStop")->click(); // player 1 forfeits
    RecordRig::Settle();
    EXPECT_EQ(RecordRig::Lines(record).last(), "PLAYER #1 forfeits game");
    EXPECT_TRUE(record.btnSaveGame->isEnabled());
    EXPECT_TRUE(record.btnOpenGame->isEnabled());
    EXPECT_TRUE(rig.form->Widget<QAction>("menuMoveRecord")->isEnabled());
}

TEST(MoveRecordWindow, TakeBackFreesTheCellAndCtrlZWorksHereButNotInTheMainWindow) {
    RecordRig rig;
    TfrmMoveRecord& record = rig.OpenRecord();
    rig.StartGame("HumanvsHuman1");
    EXPECT_FALSE(record.btnTakeBack->isEnabled());
    rig.Type("22");
    rig.Type("43");
    ASSERT_TRUE(record.btnTakeBack->isEnabled());
    RecordRig::Click(record.btnTakeBack);
    RecordRig::Settle();
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(43));
    EXPECT_TRUE(rig.form->Square(43)->isEnabled());
    EXPECT_EQ(RecordRig::Lines(record), QStringList{"1  PLAYER #1  22"});
    // After two moves the turn was with player 1; taking back player 2's move must hand the turn
    // back too, or the retyped 43 would be played for the wrong side.
    EXPECT_EQ(rig.State().CurrentPlayer, 2);
    // The freed square takes the move again.
    rig.Type("43");
    EXPECT_EQ(rig.State().MoveCount, 2);

    // Ctrl+Z in the main window is a refused key there, as every non-digit is.
    rig.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.form.get()));
    // Counted just before the key, so that beeps from earlier steps do not matter and the check is
    // for exactly one more.
    const auto beeps = rig.sound.Count("beep");
    QTest::keyClick(rig.form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    RecordRig::Settle();
    EXPECT_EQ(rig.State().MoveCount, 2);
    EXPECT_EQ(rig.sound.Count("beep"), beeps + 1);

    // In the record window it takes the move back.
    record.activateWindow();
    // The key is sent once the window is really active, as it would be for a player. If activation
    // fails the test stops here, because the move count below would then say nothing about the
    // shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&record));
    QTest::keyClick(&record, Qt::Key_Z, Qt::ControlModifier);
    RecordRig::Settle();
    EXPECT_EQ(rig.State().MoveCount, 1);
}

TEST(MoveRecordWindow, CtrlZAndCtrlHWorkInTheCubeWindowToo) {
    RecordRig rig;
    rig.form->Widget<QAction>("menuCube")->trigger();
    RecordRig::Settle();
    TfrmCube& cube = *rig.windows.CubeWindow();
    rig.StartGame("HumanvsHuman1");
    rig.Type("22");
    cube.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cube));
    // Sent to the picture inside the cube window rather than to the window itself, so the shortcut
    // has to work from the child widget as well.
    QTest::keyClick(cube.imageCube, Qt::Key_Z, Qt::ControlModifier);
    RecordRig::Settle();
    EXPECT_EQ(rig.State().MoveCount, 0);
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(22));
    // Nothing left to take back: the error beep.
    const auto beeps = rig.sound.Count("beep");
    QTest::keyClick(cube.imageCube, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.sound.Count("beep"), beeps + 1);

    QTest::keyClick(cube.imageCube, Qt::Key_H, Qt::ControlModifier);
    // The hint arrives later, so both the game's pump and Qt's events are driven until HintCell
    // leaves 0, its value for no hint. The 30 seconds are real time; when they run out the loop
    // ends and the expectation below fails instead of the test hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (rig.form->Game().HintCell() == 0 && std::chrono::steady_clock::now() < until) {
        rig.pump.ProcessMessages();
        QCoreApplication::processEvents();
    }
    EXPECT_NE(rig.form->Game().HintCell(), 0);
    EXPECT_EQ(cube.imageCube->Scene.hint, rig.form->Game().HintCell()) << "ringed in the cube";
}

TEST(MoveRecordWindow, HintShowsACellAndItsReasonWithoutPlayingIt) {
    RecordRig rig;
    TfrmMoveRecord& record = rig.OpenRecord();
    rig.StartGame("HumanvsHuman1");
    // Turns alternate from player 1, who ends with 1, 2 and 3, while player 2 has 17 and 18.
    // Player 2 is to move and has no line of three to complete, so blocking is the reason the hint
    // has to give.
    for (const char* cell : {"01", "17", "02", "18", "03"}) {
        rig.Type(cell);
    }
    // Player 1 threatens line 1 at cell 04: player 2's hint blocks it.
    ASSERT_TRUE(record.btnHint->isEnabled());
    RecordRig::Click(record.btnHint);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // An empty label stands for a hint still to come, so this wait relies on the label being empty
    // when the button is clicked.
    while (record.lblHint->text().isEmpty() && std::chrono::steady_clock::now() < until) {
        rig.pump.ProcessMessages();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(record.lblHint->text(), "Hint for PLAYER #2: 04, blocks a line of three");
    // Still the five typed moves: the hint marks cell 4 without putting a piece there. Typing 04
    // below is a real move and clears the text.
    EXPECT_EQ(rig.State().MoveCount, 5);
    EXPECT_EQ(rig.form->Game().HintCell(), 4);
    rig.Type("04");
    EXPECT_TRUE(record.lblHint->text().isEmpty());
}

TEST(MoveRecordWindow, SavesOpensAndReplaysAGameOnTheBoard) {
    RecordRig rig;
    TfrmMoveRecord& record = rig.OpenRecord();
    rig.StartGame("HumanvsHuman1");
    for (const char* cell : {"01", "17", "02"}) {
        rig.Type(cell);
    }
    rig.form->Widget<QtButton>("btnStartStop")->click();
    RecordRig::Settle();
    // The answer is queued before the click because the scripted dialog has to have it ready when
    // the button's handler asks for a file name.
    rig.dialogs.saveAnswers = {std::string("/games/one.QGM")};
    RecordRig::Click(record.btnSaveGame);
    ASSERT_TRUE(rig.disk.IsOrdinaryFile("/games/one.QGM"));
    EXPECT_NE(rig.disk.Content("/games/one.QGM").find("Move=17\r\n"), std::string::npos);

    // A new game clears the record; the saved one comes back from its file.
    rig.StartGame("HumanvsHuman1");
    // A cell that the saved game does not contain, so a move left over from this game would show
    // up in the list after the file is opened.
    rig.Type("64");
    rig.form->Widget<QtButton>("btnStartStop")->click();
    RecordRig::Settle();
    rig.dialogs.openAnswers = {std::string("/games/one.QGM")};
    RecordRig::Click(record.btnOpenGame);
    EXPECT_EQ(RecordRig::Lines(record),
              (QStringList{"1  PLAYER #1  01", "2  PLAYER #2  17", "3  PLAYER #1  02",
                           "PLAYER #2 forfeits game"}));
    // Walks the three moves 1, 17, 2. First empties the board, two steps forward place 1 and 17
    // but not yet 2, one step back lifts 17 again, and Last puts down the whole game.
    RecordRig::Click(record.btnFirst);
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(1));
    RecordRig::Click(record.btnForward);
    RecordRig::Click(record.btnForward);
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[17], OwnerPlayer2);
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(2));
    RecordRig::Click(record.btnBack);
    EXPECT_TRUE(rig.form->Game().CurrentBoard().IsEmpty(17));
    RecordRig::Click(record.btnLast);
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[2], OwnerPlayer1);
    // A square takes input only if both it and the panel around it are enabled, so either one
    // being off is enough. Cell 5 is empty in this game, so the square is not blocked merely by a
    // mark on it.
    EXPECT_FALSE(rig.form->Square(5)->isEnabled() &&
                 rig.form->Widget<QWidget>("panelSquares")->isEnabled())
        << "board input stays off during a replay";

    // A bad file: the box names the line and the reason, the shown game stays.
    rig.disk.files["/games/bad.QGM"] = {"Qubrixel saved game 1\nMode=Human vs Human\n"
                                        "Name1=A\nLevel1=1\nName2=B\nLevel2=1\nFirst=1\nMove=65\n",
                                        0};
    rig.dialogs.openAnswers = {std::string("/games/bad.QGM")};
    RecordRig::Click(record.btnOpenGame);
    ASSERT_FALSE(rig.boxes.shown.empty());
    EXPECT_EQ(rig.boxes.shown.back().text,
              "Cannot open \"/games/bad.QGM\": line 8: cell 65 is outside 1 to 64.");
    EXPECT_EQ(RecordRig::Lines(record).size(), 4);
}

// A book of one entry: on the empty board the opener takes cell 1.
std::string TinyBook() {
    // CanonicalKey(0, 0) is the key of a board on which neither player has a mark. The bytes are
    // copied into the string by range, so zero bytes in the serialized book are kept, where a C
    // string would end at the first.
    const std::vector<std::uint8_t> bytes =
        solver::PerfectBook(5000, {{solver::CanonicalKey(0, 0), 1}}).Serialize();
    return {bytes.begin(), bytes.end()};
}

TEST(MoveRecordWindow, PerfectOpenerIsOffAtStartLiveBetweenGamesAndLockedDuringThem) {
    RecordRig rig(TinyBook());
    TfrmMoveRecord& record = rig.OpenRecord();
    QCheckBox* box = record.chkPerfectOpener;
    EXPECT_EQ(box->text(), "&Perfect opener");
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(record.lblPerfectOpener->isVisible());
    // Clicks near the left edge instead of the centre that RecordRig::Click uses: a QCheckBox
    // reacts on its indicator and text, and in a wide box these may end before the middle.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(rig.form->Game().PerfectOpenerChecked());

    rig.StartGame("HumanvsComputer1");
    EXPECT_FALSE(box->isEnabled()) << "locked during a game, as the View items";
    rig.Type("64");
    EXPECT_FALSE(box->isEnabled());
    rig.form->Widget<QtButton>("btnStartStop")->click(); // the human forfeits
    RecordRig::Settle();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());

    // The computer opens the next game: the book's corner at once.
    rig.form->Widget<QtButton>("btnStartStop")->click();
    RecordRig::Settle();
    EXPECT_TRUE(rig.State().GameInProgress);
    EXPECT_EQ(rig.State().MoveCount, 1);
    EXPECT_EQ(rig.form->Game().CurrentBoard().CellOwner[1], OwnerPlayer2);
    EXPECT_FALSE(box->isEnabled());
    rig.form->Widget<QtButton>("btnStartStop")->click();
    RecordRig::Settle();
    EXPECT_TRUE(box->isEnabled());
}

// The human's move in the test below: a win in one, else a block, else the first empty cell.
int BlockingMove(const Board& board) {
    const solver::BoardMasks m = solver::MasksOf(board);
    if (const solver::Mask win = solver::CompletingCells(m.player1, m.player2)) {
        return solver::LowestCell(win);
    }
    if (const solver::Mask block = solver::CompletingCells(m.player2, m.player1)) {
        return solver::LowestCell(block);
    }
    return solver::LowestCell(~(m.player1 | m.player2));
}

TEST(MoveRecordWindow, WithTheShippedBookTheHintTeachesTheWinAndTheOpeningComputerWins) {
    // The built book is read in binary mode so that its bytes arrive unchanged; the empty braces
    // below are the end-of-stream iterator. If the book cannot be used, the assertion on the check
    // box stops the test and prints the window's own reason.
    std::ifstream in(QUBRIXEL_BINARY_DIR "/perfect.book", std::ios::binary);
    RecordRig rig(std::string{std::istreambuf_iterator<char>(in), {}});
    TfrmMoveRecord& record = rig.OpenRecord();
    ASSERT_TRUE(record.chkPerfectOpener->isEnabled())
        << record.lblPerfectOpener->text().toStdString();
    QCheckBox* box = record.chkPerfectOpener;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_TRUE(box->isChecked());

    // The human opens: the hint on the empty board is the strategy's first move.
    rig.StartGame("HumanvsComputer1");
    RecordRig::Click(record.btnHint);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (record.lblHint->text().isEmpty() && std::chrono::steady_clock::now() < until) {
        // A pass a millisecond: the human's clock must not run out in virtual time while
        // the worker runs in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rig.pump.ProcessMessages();
        QCoreApplication::processEvents();
    }
    const int first = rig.form->Game().HintCell();
    ASSERT_GE(first, 1) << rig.form->Widget<Panel>("panelInformation")->Caption();
    // Room for two digits and the terminator, enough for cells 1 to 64; cell 1 becomes "01", the
    // form that both the label and the keyboard use.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", first);
    EXPECT_EQ(record.lblHint->text().toStdString(),
              "Hint for " + rig.form->Game().PlayerName(1) + ": " + digits + ", wins by force");
    // The table is indexed from 0, so cell 1 is entry 0. On the 4 by 4 by 4 board the eight
    // corners and eight inner cells lie on seven lines and the others on four, so a count of 7
    // accepts any equally strong opening cell.
    EXPECT_EQ(solver::LinesThroughCells()[static_cast<std::size_t>(first - 1)].count, 7)
        << "a corner or an inner cell";
    rig.Type(digits);
    rig.form->Widget<QtButton>("btnStartStop")->click(); // the human forfeits
    RecordRig::Settle();

    // The computer opens the next game and wins it, however well the human blocks.
    rig.form->Widget<QtButton>("btnStartStop")->click();
    RecordRig::Settle();
    // The limit of 32 is the human's half of the 64 cells, so a game that never ends still leaves
    // the loop and fails below. The computer's answer is worked out on this thread, as the rig set
    // up, before the next blocking move is chosen.
    for (int moves = 0; rig.State().GameInProgress && moves < 32; ++moves) {
        std::snprintf(digits, sizeof digits, "%02d", BlockingMove(rig.form->Game().CurrentBoard()));
        rig.Type(digits);
    }
    const std::string result = rig.form->Game().PlayerName(2) + " wins";
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_EQ(RecordRig::Lines(record).last().toStdString(), result);
    EXPECT_TRUE(box->isEnabled());
}

TEST(MoveRecordWindow, PerfectOpenerWithoutItsBookIsDisabledAndSaysWhy) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        std::optional<std::string> book;
        if (damaged) {
            book = TinyBook();
            // Flips one bit of the last byte, leaving the length as it was, so the damage can be
            // found only by looking at the contents.
            book->back() = static_cast<char>(book->back() ^ 0x01);
        }
        RecordRig rig(book, true);
        TfrmMoveRecord& record = rig.OpenRecord();
        EXPECT_FALSE(record.chkPerfectOpener->isEnabled());
        EXPECT_FALSE(record.chkPerfectOpener->isChecked());
        EXPECT_TRUE(record.lblPerfectOpener->isVisible());
        // The text is compared only up to the opening bracket in the damaged case, since the
        // detail after it is left open; the missing case has no bracket.
        const std::string reason = std::string("Not available: the book \"") + RecordRig::BookPath +
                                   (damaged ? "\" is damaged (" : "\" is missing");
        EXPECT_TRUE(record.lblPerfectOpener->text().toStdString().starts_with(reason))
            << record.lblPerfectOpener->text().toStdString();
        // The game goes on as without the opener: a hint is the level-15 choice.
        rig.StartGame("HumanvsHuman1");
        RecordRig::Click(record.btnHint);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (record.lblHint->text().isEmpty() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // as above
            rig.pump.ProcessMessages();
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(record.lblHint->text().endsWith(QStringLiteral(", a strong cell")))
            << record.lblHint->text().toStdString();
    }
}

// ANN (player 1) completes line 1 at move 7 against BOB.
constexpr const char* kWonGame = "Qubrixel saved game 1\r\nMode=Human vs Human\r\n"
                                 "Name1=ANN\r\nLevel1=1\r\nName2=BOB\r\nLevel2=1\r\nFirst=1\r\n"
                                 "Move=1\r\nMove=17\r\nMove=2\r\nMove=18\r\nMove=3\r\n"
                                 "Move=19\r\nMove=4\r\nResult=ANN wins\r\n";

// The six captions as one value, so that a step of the replay is compared with the whole display
// at once and a stale panel beside a correct one is noticed.
struct Panels {
    std::string name1, name2, move1, move2, moves, information;
    bool operator==(const Panels&) const = default;
};

// Lets GoogleTest print a mismatch readably; the bars show where a caption is empty or consists of
// blanks, which the replay test tells apart.
std::ostream& operator<<(std::ostream& out, const Panels& p) {
    return out << p.name1 << "|" << p.name2 << "|" << p.move1 << "|" << p.move2 << "|" << p.moves
               << "|" << p.information;
}

Panels PanelsOf(TForm1& form) {
    const auto caption = [&form](const char* name) { return form.Widget<Panel>(name)->Caption(); };
    // The order must match the members of Panels. They are all strings, so a swapped pair would
    // still compile and only show as wrong captions.
    return {caption("panelName1"),         caption("panelName2"),
            caption("panelMovePlayer1"),   caption("panelMovePlayer2"),
            caption("panelNumberOfMoves"), caption("panelInformation")};
}

TEST(MoveRecordWindow, AReplayShowsTheReplayedGameInThePanelsUntilTheBoardIsCleared) {
    RecordRig rig;
    TfrmMoveRecord& record = rig.OpenRecord();
    rig.form->Widget<QAction>("menuCube")->trigger();
    RecordRig::Settle();
    TfrmCube& cube = *rig.windows.CubeWindow();
    rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
    RecordRig::Settle();
    // Taken before a file is opened, as the display that the mode switch below has to restore in
    // full.
    const Panels described = PanelsOf(*rig.form);
    EXPECT_EQ(described.name1, "PLAYER #1");
    rig.disk.files["/games/won.QGM"] = {kWonGame, 0};
    rig.dialogs.openAnswers = {std::string("/games/won.QGM")};
    RecordRig::Click(record.btnOpenGame);
    RecordRig::Settle();

    // Opened at its last move: the result blinks and so does the won line, in both views.
    EXPECT_EQ(PanelsOf(*rig.form), (Panels{"ANN", "BOB", "04", "", "7", " ANN wins"}));
    EXPECT_EQ(rig.State().WonLine, 1);
    EXPECT_TRUE(rig.State().FlashInformation);
    EXPECT_EQ(cube.imageCube->Scene.wonLine, 1) << "the cube's bar as at the game's end";
    MainGame& game = rig.form->Game();
    // Only the change is checked, because the phase of the blinking at this moment is not fixed:
    // one timer tick must turn the square to its other state.
    const bool raised = game.SquareRaised(4);
    game.TimerTick();
    EXPECT_NE(game.SquareRaised(4), raised) << "the won line blinks";

    RecordRig::Click(record.btnBack);
    EXPECT_EQ(PanelsOf(*rig.form), (Panels{"ANN", "BOB", "", "19", "6", ""}));
    EXPECT_EQ(rig.State().WonLine, 0);
    EXPECT_EQ(cube.imageCube->Scene.wonLine, 0);
    RecordRig::Click(record.btnFirst);
    // At the start of a replay both move panels hold two blanks, not the empty text used for the
    // side that did not move last.
    EXPECT_EQ(PanelsOf(*rig.form), (Panels{"ANN", "BOB", "  ", "  ", "0", ""}));

    // A mode switch ends it: the described display, an empty board, and Back brings no
    // marks back.
    RecordRig::Click(record.btnLast);
    rig.form->Widget<QAction>("HumanvsHuman1")->trigger();
    RecordRig::Settle();
    EXPECT_EQ(PanelsOf(*rig.form), described);
    EXPECT_EQ(rig.State().WonLine, 0);
    EXPECT_FALSE(record.btnBack->isEnabled());
    // Clicking the disabled button has to do nothing. The loop then looks at all 64 cells, since a
    // step back that still ran could restore marks from the game that was left.
    record.btnBack->click();
    for (int cell = 1; cell <= CellCount; ++cell) {
        ASSERT_TRUE(game.CurrentBoard().IsEmpty(cell)) << cell;
    }
    EXPECT_EQ(PanelsOf(*rig.form).moves, "0");
    EXPECT_EQ(RecordRig::Lines(record).size(), 8) << "the record keeps the game";

    // So does the patterns viewer; Forward then replays from the empty board.
    RecordRig::Click(record.btnLast);
    // The viewer is modal, so triggering its menu item does not return until it closes. The
    // closing is therefore queued beforehand and runs inside the viewer's own event loop; queued
    // after the trigger, it would never be reached.
    QTimer::singleShot(0, [] {
        if (QWidget* viewer = QApplication::activeModalWidget()) {
            viewer->close();
        }
    });
    rig.form->Widget<QAction>("menuWinningPatterns")->trigger();
    RecordRig::Settle();
    EXPECT_EQ(PanelsOf(*rig.form).name1, "PLAYER #1");
    EXPECT_EQ(PanelsOf(*rig.form).moves, "0");
    EXPECT_FALSE(record.btnBack->isEnabled());
    record.btnBack->click();
    EXPECT_TRUE(game.CurrentBoard().IsEmpty(17)) << "the pattern stays, no mark comes back";
    // Clearing the board also put the replay back to its start, so Forward plays move 1 and not
    // the one after the last position shown.
    RecordRig::Click(record.btnForward);
    EXPECT_EQ(PanelsOf(*rig.form), (Panels{"ANN", "BOB", "01", "", "1", ""}));

    // New Game ends it too, with the mode's names.
    rig.StartGame("HumanvsHuman1");
    EXPECT_EQ(PanelsOf(*rig.form).name1, "PLAYER #1");
    EXPECT_EQ(PanelsOf(*rig.form).moves, "0");
}

} // namespace
} // namespace qubrixel::testing
