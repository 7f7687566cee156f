// SPDX-License-Identifier: MIT
#include "forms/MoveRecordWindow.h"

#include "forms/MoveAnalysis.h"
#include "game/MainGame.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "record/MoveRecord.h"
#include "record/SavedGameFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qubrixel {

namespace {

// Shows the moves of the current or opened game beside the main window, and lets the user replay,
// save, open, take back and analyse. The game object holds the truth: a click asks it for a
// change, then Refresh or UpdateButtons reads the state back, so a refused request leaves the
// window showing what really holds. step_ is a copy of the number of moves on the board, renewed
// only by Refresh, and decides the selected row and the replay buttons. Row i of the list is move
// i, which the analysis panel relies on for its marks and its line.
QColor FromColor(Color c) {
    // Red is in the lowest byte, then green, then blue: 0x0000FF gives QColor(255, 0, 0). Higher
    // bits are ignored.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TfrmMoveRecord::TfrmMoveRecord(MainGame& game, MoveRecordServices services, QWidget* parent)
    : BesideMainWindow(game, {Side::Left, QSize(DefaultWidth, DefaultHeight), NarrowestBeside},
                       parent),
      services_(services) {
    setObjectName(QStringLiteral("frmMoveRecord"));
    setWindowTitle(QStringLiteral("Move Record"));

    listMoves = new QListWidget(this);
    listMoves->setObjectName(QStringLiteral("listMoves"));
    listMoves->setAccessibleName(QStringLiteral("Moves"));
    // Narrow enough to sit beside the board on a small screen.
    listMoves->setMinimumSize(120, 80);
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    // The letters after & are the keyboard shortcuts and differ across the whole window, the
    // analysis panel's &Analyse and &Cancel included. Forward uses w because First has F.
    btnTakeBack = Button(this, "btnTakeBack", "&Take Back");
    btnHint = Button(this, "btnHint", "&Hint");
    btnSaveGame = Button(this, "btnSaveGame", "&Save Game...");
    btnOpenGame = Button(this, "btnOpenGame", "&Open Game...");
    btnFirst = Button(this, "btnFirst", "&First");
    btnBack = Button(this, "btnBack", "&Back");
    btnForward = Button(this, "btnForward", "For&ward");
    btnLast = Button(this, "btnLast", "&Last");
    analysis = new MoveAnalysis(this);
    chkPerfectOpener = new QCheckBox(QStringLiteral("&Perfect opener"), this);
    chkPerfectOpener->setObjectName(QStringLiteral("chkPerfectOpener"));
    lblPerfectOpener = new QLabel(this);
    lblPerfectOpener->setObjectName(QStringLiteral("lblPerfectOpener"));
    lblPerfectOpener->setWordWrap(true);
    lblPerfectOpener->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listMoves, 1);
    layout->addWidget(analysis);
    layout->addWidget(lblHint);
    // Two buttons a row, so the window fits beside the board on a small screen.
    auto* buttons = new QGridLayout;
    int at = 0;
    for (QPushButton* b :
         {btnTakeBack, btnHint, btnFirst, btnBack, btnForward, btnLast, btnSaveGame, btnOpenGame}) {
        // Fills the grid row by row: btnFirst, at index 2, lands in row 1, column 0, and
        // btnOpenGame, at index 7, in row 3, column 1.
        buttons->addWidget(b, at / 2, at % 2);
        ++at;
    }
    layout->addLayout(buttons);
    layout->addWidget(chkPerfectOpener);
    layout->addWidget(lblPerfectOpener);

    connect(btnTakeBack, &QPushButton::clicked, this, [this] { btnTakeBackClick(); });
    connect(btnHint, &QPushButton::clicked, this, [this] { btnHintClick(); });
    connect(btnSaveGame, &QPushButton::clicked, this, [this] { btnSaveGameClick(); });
    connect(btnOpenGame, &QPushButton::clicked, this, [this] { btnOpenGameClick(); });
    // Uses clicked, not toggled: clicked isn't emitted by setChecked, so UpdateButtons can set the
    // box without calling back into the game.
    connect(chkPerfectOpener, &QCheckBox::clicked, this,
            [this](bool checked) { chkPerfectOpenerClick(checked); });
    connect(btnFirst, &QPushButton::clicked, this, [this] { ShowStep(0); });
    // ShowStep takes an unsigned count, so 0 must not be decremented: it would wrap to a huge
    // number and be cut down to the last move. Forward needs no such guard, as ShowStep limits the
    // upper end.
    connect(btnBack, &QPushButton::clicked, this, [this] { ShowStep(step_ > 0 ? step_ - 1 : 0); });
    connect(btnForward, &QPushButton::clicked, this, [this] { ShowStep(step_ + 1); });
    connect(btnLast, &QPushButton::clicked, this,
            [this] { ShowStep(game_.Record().Game().moves.size()); });
    // Only the marks and the line are renewed here. A Refresh for each verdict would rebuild the
    // list and disturb the user's selection and scroll position while the analysis runs.
    connect(analysis, &MoveAnalysis::VerdictsChanged, this, [this] {
        analysis->MarkMoves(*listMoves, game_.Record());
        analysis->SelectMove(listMoves->currentRow());
    });
    connect(listMoves, &QListWidget::currentRowChanged, analysis, &MoveAnalysis::SelectMove);
    // Tab reaches Analyse where it stands, under the list.
    setTabOrder(listMoves, analysis->btnAnalyse);
    setTabOrder(analysis->btnAnalyse, analysis->btnCancelAnalysis);
    setTabOrder(analysis->btnCancelAnalysis, btnTakeBack);

    // Comes last because it writes to nearly every control made above.
    Refresh();
}

void TfrmMoveRecord::btnTakeBackClick() {
    TakeBack();
}

void TfrmMoveRecord::btnHintClick() {
    Hint();
}

// Checks again what UpdateButtons uses to enable the button, so a direct call obeys the same rule.
// Without a chosen path it ends silently.
void TfrmMoveRecord::btnSaveGameClick() {
    if (!game_.BetweenGames() || !game_.Record().HoldsGame()) {
        return;
    }
    const auto path =
        services_.fileDialogs.SaveFile({"Save Game", SavedGameFilter, SavedGameExtension});
    if (!path) {
        return;
    }
    // An empty string means the file was saved; any other text is the message to show.
    if (const std::string error = SaveGameFile(services_.files, *path, game_.Record().Game());
        !error.empty()) {
        services_.boxes.Error(error);
    }
}

void TfrmMoveRecord::btnOpenGameClick() {
    if (!game_.BetweenGames()) {
        return;
    }
    const auto path =
        services_.fileDialogs.OpenFile({"Open Game", SavedGameFilter, SavedGameExtension});
    if (!path) {
        return;
    }
    // A file that can't be opened is reported and the game shown stays untouched.
    const OpenedGame opened = OpenGameFile(services_.files, *path);
    if (!opened.game) {
        services_.boxes.Error(opened.message);
        return;
    }
    game_.ShowOpenedGame(*opened.game);
    // Shows the final position. It must follow ShowOpenedGame, because ShowStep limits the count
    // to the length of the game in the record.
    ShowStep(opened.game->moves.size());
}

void TfrmMoveRecord::chkPerfectOpenerClick(bool checked) {
    game_.SetPerfectOpener(checked);
    // Refused during a game or without a book: the box shows what holds.
    UpdateButtons();
}

// Puts the position after the given number of moves on the board. A count past the end is cut:
// Forward at move 40 of 40 asks for 41 and gets 40. step_ isn't set here; Refresh takes it from
// the game, and if the game refuses the position nothing changes.
void TfrmMoveRecord::ShowStep(std::size_t moves) {
    moves = std::min(moves, game_.Record().Game().moves.size());
    if (game_.ShowRecordedPosition(moves)) {
        Refresh();
    }
}

void TfrmMoveRecord::SquaresChanged() {
    // Every square a replay step paints tells this too: refresh only when the step moved.
    if (game_.RecordedMovesShown() != step_) {
        Refresh();
    }
}

// Rebuilds the list and brings every control in line with the game. step_ has to be read first,
// since the selection and UpdateButtons use it, and the analysis must get the game before
// MarkMoves, or the marks would belong to the previous one.
void TfrmMoveRecord::Refresh() {
    const MoveRecord& record = game_.Record();
    const SavedGame& shown = record.Game();
    // A game running or just played is on the board whole, a replay up to its step, and
    // none of it once the board was cleared.
    step_ = game_.RecordedMovesShown();
    analysis->SetBook(game_.PerfectBook());
    analysis->ShowGame(shown, game_.BetweenGames());

    listMoves->clear();
    for (std::size_t i = 0; i < shown.moves.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(record.MoveLine(i)), listMoves);
        item->setForeground(FromColor(game_.PlayerColor(shown.PlayerOf(i))));
    }
    // The result follows the last move, so its row number equals the number of moves and never
    // matches a verdict.
    if (!shown.result.empty()) {
        auto* item = new QListWidgetItem(QString::fromStdString(shown.result), listMoves);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
    analysis->MarkMoves(*listMoves, record);
    // Step counts moves and rows start at 0, so after 5 replayed moves row 4 is selected. At step
    // 0 there is no move to select, and the list scrolls to its end as it does outside a replay.
    if (game_.Replaying() && step_ > 0) {
        listMoves->setCurrentRow(static_cast<int>(step_) - 1);
    } else if (listMoves->count() > 0) {
        listMoves->scrollToBottom();
    }
    // Called directly because the list signals only a change of row, and the branches above may
    // not have caused one.
    analysis->SelectMove(listMoves->currentRow());
    lblHint->setText(QString::fromStdString(record.HintText()));
    UpdateButtons();
}

void TfrmMoveRecord::UpdateButtons() {
    const MoveRecord& record = game_.Record();
    const SavedGame& shown = record.Game();
    const bool between = game_.BetweenGames();
    btnTakeBack->setEnabled(game_.CanTakeBack());
    btnHint->setEnabled(game_.CanGiveHint());
    // No dialog opens during a game, and its clocks run under a modal one.
    btnSaveGame->setEnabled(between && record.HoldsGame());
    btnOpenGame->setEnabled(between);
    // In a game of 10 moves, step 0 enables only Forward and Last, step 10 only First and Back,
    // and any step between all four.
    const bool steps = between && !shown.moves.empty();
    btnFirst->setEnabled(steps && step_ > 0);
    btnBack->setEnabled(steps && step_ > 0);
    btnForward->setEnabled(steps && step_ < shown.moves.size());
    btnLast->setEnabled(steps && step_ < shown.moves.size());
    chkPerfectOpener->setChecked(game_.PerfectOpenerChecked());
    chkPerfectOpener->setEnabled(game_.CanSetPerfectOpener());
    // An empty text means there is no problem, and the label then takes up no room. The check box
    // carries the same text as its description, so a screen reader gives the reason there.
    const QString problem = QString::fromStdString(game_.PerfectOpenerProblem());
    lblPerfectOpener->setText(problem);
    lblPerfectOpener->setVisible(!problem.isEmpty());
    chkPerfectOpener->setAccessibleDescription(problem);
}

} // namespace qubrixel
