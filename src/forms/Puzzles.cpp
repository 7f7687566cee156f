// SPDX-License-Identifier: MIT
#include "forms/Puzzles.h"

#include "board/Outcome.h"
#include "forms/MainLayout.h"
#include "game/GameAnnouncer.h"
#include "qt/Announcements.h"
#include "qt/GameSummary.h"
#include "qt/Panel.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

namespace qubrixel {

namespace {

// Pads a cell number to two digits, so 7 becomes "07" and 42 stays "42". The buffer has room for
// three characters and the terminator, and snprintf cuts off anything longer.
std::string TwoDigits(int cell) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", cell);
    return text;
}

// The board's summary, as on the main window, but a Tab stop like any other: in this window
// Tab has to reach the level, the hint and the other buttons.
class PuzzleSummary final : public GameSummary {
public:
    using GameSummary::GameSummary;

protected:
    // The qualified call goes past GameSummary straight to QWidget, whose version moves the focus
    // to the next or previous control.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace

// Sorts the puzzles by level, builds the controls and then starts a puzzle of the level selected
// in the box. The steps at the end depend on this order.
TfrmPuzzles::TfrmPuzzles(std::vector<Puzzle> puzzles, std::set<std::size_t>& solved,
                         QWidget* parent)
    : QDialog(parent), puzzles_(std::move(puzzles)), solved_(solved) {
    setObjectName(QStringLiteral("frmPuzzles"));
    setWindowTitle(QStringLiteral("Puzzles"));
    // Each level gets a list of indices into puzzles_, not copies, so puzzles_ must keep its order
    // from here on. Puzzles of levels 1, 2 and 1 give the lists {0, 2} for level 1 and {1} for
    // level 2.
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
        levels_[puzzles_[i].level].push_back(i);
    }

    auto* layout = new QVBoxLayout(this);
    // The summary fetches its text through this callback. No session exists yet at this point,
    // which is one reason Summary() checks for it.
    summary_ = new PuzzleSummary(this, QStringLiteral("Puzzle"),
                                 [this] { return QString::fromStdString(Summary()); });
    summary_->setObjectName(QStringLiteral("PuzzleSummary"));
    summary_->setFocusPolicy(Qt::TabFocus);
    lines_ = new Announcements(this);

    auto* top = new QHBoxLayout;
    auto* lblLevel = new QLabel(QStringLiteral("&Level:"), this);
    cbLevel = new QComboBox(this);
    cbLevel->setObjectName(QStringLiteral("cbLevel"));
    cbLevel->setAccessibleName(QStringLiteral("Level"));
    // The level number travels as the item's data, where cbLevelChange() reads it, so the wording
    // can change freely. Level 1 reads "1 (1 threat)", level 2 "2 (2 threats)".
    for (const auto& [level, indices] : levels_) {
        cbLevel->addItem(
            QStringLiteral("%1 (%2 %3)")
                .arg(level)
                .arg(level)
                .arg(level == 1 ? QStringLiteral("threat") : QStringLiteral("threats")),
            level);
    }
    lblLevel->setBuddy(cbLevel);
    lblPuzzle = new QLabel(this);
    lblPuzzle->setObjectName(QStringLiteral("lblPuzzle"));
    lblSolved = new QLabel(this);
    lblSolved->setObjectName(QStringLiteral("lblSolved"));
    top->addWidget(lblLevel);
    top->addWidget(cbLevel);
    top->addSpacing(16);
    top->addWidget(lblPuzzle);
    top->addStretch();
    top->addWidget(lblSolved);
    layout->addLayout(top);

    panelSquares = new QWidget(this);
    panelSquares->setObjectName(QStringLiteral("panelSquares"));
    panelSquares->setFixedSize(BoardWidth, BoardHeight);
    // Cells count from 1, so the array is indexed by cell number and this loop leaves entry 0
    // alone. The click handler captures its own copy of the number.
    for (int cell = 1; cell <= CellCount; ++cell) {
        auto* square = new Panel(panelSquares);
        square->Tag = cell;
        square->SetCaption(TwoDigits(cell));
        square->setObjectName(QStringLiteral("Square%1").arg(cell));
        square->SetAccessibleRole(QAccessible::Button);
        square->setGeometry(ToRect(SquareBounds(cell, BoardWidth, BoardHeight)));
        connect(square, &Panel::clicked, this, [this, cell] { SquareClick(cell); });
        squares_[static_cast<std::size_t>(cell)] = square;
    }
    layout->addWidget(panelSquares, 0, Qt::AlignHCenter);

    auto* line = new QHBoxLayout;
    panelMove = new Panel(this);
    panelMove->setObjectName(QStringLiteral("panelMove"));
    panelMove->setFixedSize(40, 24);
    panelMove->SetSpokenName(QStringLiteral("Move"));
    lblInformation = new QLabel(this);
    lblInformation->setObjectName(QStringLiteral("lblInformation"));
    lblInformation->setWordWrap(true);
    lblInformation->setMinimumHeight(40);
    line->addWidget(panelMove, 0, Qt::AlignTop);
    line->addWidget(lblInformation, 1);
    layout->addLayout(line);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default, which lets Enter press one of them while the
        // focus is elsewhere; this turns that off.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btnHint = button("btnHint", "&Hint");
    btnTryAgain = button("btnTryAgain", "&Try Again");
    btnNextPuzzle = button("btnNextPuzzle", "&Next Puzzle");
    buttons->addStretch();
    btnClose = button("btnClose", "Close");
    layout->addLayout(buttons);

    connect(btnHint, &QPushButton::clicked, this, &TfrmPuzzles::btnHintClick);
    connect(btnTryAgain, &QPushButton::clicked, this, &TfrmPuzzles::btnTryAgainClick);
    connect(btnNextPuzzle, &QPushButton::clicked, this, &TfrmPuzzles::btnNextPuzzleClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the box is filled: adding the first item already changes the current index
    // and would start a puzzle before the board exists. The direct call to cbLevelChange() below
    // makes up for the missed signal.
    connect(cbLevel, &QComboBox::currentIndexChanged, this, &TfrmPuzzles::cbLevelChange);

    // Keys reach the window once, before the control with the focus, as on the main window.
    create();
    // windowHandle() is null until the native window exists, so create() has to come first.
    windowHandle()->installEventFilter(this);

    cbLevelChange();
    summary_->setFocus(Qt::OtherFocusReason);
}

TfrmPuzzles::~TfrmPuzzles() = default;

// Returning true swallows the key; false lets it go on to the control with the focus. Keys without
// text, such as the arrows, and characters outside ASCII are passed on.
bool TfrmPuzzles::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == windowHandle()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.at(0).unicode() < 0x80) {
            return KeyTyped(static_cast<char>(text.at(0).unicode()));
        }
    }
    return false;
}

// Returns a reference, so an unknown level needs a list that outlives the call: the static empty
// one.
const std::vector<std::size_t>& TfrmPuzzles::LevelPuzzles() const {
    static const std::vector<std::size_t> none;
    const auto found = levels_.find(level_);
    return found == levels_.end() ? none : found->second;
}

std::string TfrmPuzzles::Name(int player) const {
    return player == 1 ? "PLAYER #1" : "PLAYER #2";
}

// Lists a player's cells in ascending order, such as "03, 17". Needs a session.
std::string TfrmPuzzles::Marks(int player) const {
    std::string marks;
    const Board& board = session_->Position();
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board.CellOwner[static_cast<std::size_t>(cell)] == OwnerCode(player)) {
            marks += (marks.empty() ? "" : ", ") + TwoDigits(cell);
        }
    }
    return marks.empty() ? "no marks" : marks;
}

std::string TfrmPuzzles::Summary() const {
    if (!session_) {
        return "No puzzle";
    }
    // shown_ counts from 0 and the text from 1, so a stored 4 reads "Puzzle 5". A level with no
    // entry yet counts as its first puzzle; count() and at() are used because operator[] would
    // insert and can't be called in a const method.
    const std::size_t number = shown_.count(level_) != 0 ? shown_.at(level_) + 1 : 1;
    std::string text = "Puzzle " + std::to_string(number) + " of " +
                       std::to_string(LevelPuzzles().size()) + ", level " + std::to_string(level_) +
                       ". " + Name(1) + ": " + Marks(1) + ". " + Name(2) + ": " + Marks(2) + ". ";
    switch (session_->State()) {
    case PuzzleState::Playing:
        return text + Name(session_->Attacker()) + "'s move";
    case PuzzleState::Solved:
        return text + "Solved";
    case PuzzleState::Failed:
        return text + "Failed";
    }
    return text;
}

// With no puzzles the box has no items, its data converts to 0, and StartPuzzle() finds an empty
// list and returns.
void TfrmPuzzles::cbLevelChange() {
    level_ = cbLevel->currentData().toInt();
    StartPuzzle();
}

// Steps on within the level and wraps round: with 5 puzzles, index 4 is followed by 0. Each level
// keeps its own place, and the test for 0 avoids dividing by zero.
void TfrmPuzzles::btnNextPuzzleClick() {
    const std::size_t count = LevelPuzzles().size();
    if (count != 0) {
        shown_[level_] = (shown_[level_] + 1) % count;
    }
    StartPuzzle();
}

// The index hasn't moved, so this sets up the same puzzle again with a new session.
void TfrmPuzzles::btnTryAgainClick() {
    StartPuzzle();
}

// Replaces the session and drops half-typed input. The session has to be in place before Refresh()
// and Summary(), which read it. An empty level changes nothing.
void TfrmPuzzles::StartPuzzle() {
    const std::vector<std::size_t>& list = LevelPuzzles();
    if (list.empty()) {
        return;
    }
    // A level seen for the first time gets index 0 from operator[]. current_ is the index into
    // puzzles_, the number SquareClick() records when the puzzle is solved.
    current_ = list[shown_[level_] % list.size()];
    session_ = std::make_unique<PuzzleSession>(puzzles_[current_]);
    entry_.Clear();
    const int attacker = session_->Attacker();
    const int level = puzzles_[current_].level;
    Refresh();
    const std::string text = level == 1
                                 ? Name(attacker) + " to move wins with a double threat."
                                 : Name(attacker) + " to move wins with " + std::to_string(level) +
                                       " threats: each forces its block, the last one is double.";
    Show(text, Summary());
}

// Redraws the whole window from the session, so callers needn't track what changed. There must be
// a session.
void TfrmPuzzles::Refresh() {
    const Board& board = session_->Position();
    const bool playing = session_->State() == PuzzleState::Playing;
    // 0 stands for no move yet and matches no square, as cells start at 1.
    const int last = session_->Moves().empty() ? 0 : session_->Moves().back();
    const int line = session_->CompletedLine();
    for (int cell = 1; cell <= CellCount; ++cell) {
        Panel* square = Square(cell);
        const int owner = board.CellOwner[static_cast<std::size_t>(cell)];
        bool onLine = false;
        for (const int c : LineCells[static_cast<std::size_t>(line)]) {
            onLine = onLine || (line != 0 && c == cell);
        }
        square->SetColor(owner == OwnerPlayer1   ? Colors::Red
                         : owner == OwnerPlayer2 ? Colors::Blue
                                                 : Colors::LightGray);
        const Bevel bevel =
            owner == OwnerEmpty && !(cell == last || onLine) ? Bevel::Raised : Bevel::Lowered;
        square->SetBevels(bevel, bevel);
        square->SetFontColor(cell == last || onLine ? Colors::White : Colors::Black);
        // Squares go dead once taken or when the puzzle is over. Typed cells don't pass through
        // here, so SquareClick() checks the move itself.
        square->SetEnabled(playing && owner == OwnerEmpty);
        square->SetSpokenName(
            QString::fromStdString(SquareSpokenName(board, cell, Name(1), Name(2), last, line)));
    }
    panelMove->SetCaption(playing ? entry_.Caption() : "  ");
    const std::size_t number = shown_[level_] + 1;
    lblPuzzle->setText(QStringLiteral("Puzzle %1 of %2").arg(number).arg(LevelPuzzles().size()));
    lblSolved->setText(QStringLiteral("Puzzles solved: %1").arg(solved_.size()));
    lblSolved->setAccessibleName(lblSolved->text());
    btnHint->setEnabled(playing);
}

// The shown and the spoken text are separate, because a listener also needs the moves that the
// board shows to the eye.
void TfrmPuzzles::Show(const std::string& information, const std::string& spoken) {
    lblInformation->setText(QString::fromStdString(information));
    lblInformation->setAccessibleName(lblInformation->text());
    lines_->Say(QString::fromStdString(spoken));
}

// Drops the digits typed so far, beeps, and says the refusal with its reason after a colon, or the
// bare word when the reason is empty.
void TfrmPuzzles::Refuse(const std::string& reason) {
    entry_.Clear();
    panelMove->SetCaption(entry_.Caption());
    QApplication::beep();
    const std::string word(RefusedWord);
    lines_->Say(QString::fromStdString(reason.empty() ? word : word + ": " + reason));
}

// The result tells eventFilter() whether to swallow the key. Once the puzzle is over, keys go to
// the controls untouched.
bool TfrmPuzzles::KeyTyped(char key) {
    if (!session_ || session_->State() != PuzzleState::Playing) {
        return false;
    }
    const PuzzleEntry::Outcome out = entry_.Key(key, session_->Position());
    switch (out.result) {
    case PuzzleEntry::Result::Ignored:
        return false;
    case PuzzleEntry::Result::Waiting:
        panelMove->SetCaption(entry_.Caption());
        return true;
    case PuzzleEntry::Result::Refused:
        Refuse(out.reason);
        // A refused digit was meant for the board and stops here; another refused key still
        // reaches the focused control.
        return key >= '0' && key <= '9';
    case PuzzleEntry::Result::Cell:
        // A fully typed cell takes the same path as a mouse click.
        SquareClick(out.cell);
        return true;
    }
    return false;
}

// Plays the attacker's move and reports it with the defender's answer, if there is one. Clicks and
// typed cells both arrive here.
void TfrmPuzzles::SquareClick(int cell) {
    if (!session_ || !session_->CanPlay(cell)) {
        Refuse({});
        return;
    }
    const int attacker = session_->Attacker();
    // Swaps the player numbers: 3 - 1 is 2 and 3 - 2 is 1.
    const int defender = 3 - attacker;
    entry_.Clear();
    const PuzzleReply reply = session_->Play(cell);
    const std::string move = Name(attacker) + " " + TwoDigits(cell);
    // A reply of 0 means the defender made no move, and the spoken text then leaves the answer
    // out.
    const std::string answer =
        reply.reply != 0 ? ", " + Name(defender) + " " + TwoDigits(reply.reply) : std::string();
    std::string text;
    switch (session_->State()) {
    case PuzzleState::Playing:
        text = reply.reply != 0 ? Name(defender) + " answers " + TwoDigits(reply.reply) + ". " +
                                      Name(attacker) + "'s move."
                                : Name(attacker) + "'s move.";
        Refresh();
        Show(text, move + answer + ", " + Name(attacker) + "'s move");
        return;
    case PuzzleState::Solved:
        // Inserted before Refresh(), which shows the size of the set. Solving the same puzzle
        // again doesn't raise the count.
        solved_.insert(current_);
        text = "Solved: " + Name(attacker) + " completes a line.";
        Refresh();
        Show(text, move + ". " + text);
        return;
    case PuzzleState::Failed:
        // There are two ways to fail: the defender has completed a line, or no line is complete
        // but the attacker has let the forced win go.
        text = (session_->CompletedLine() != 0 ? Name(defender) + " completes a line. "
                                               : std::string("The win is no longer forced. ")) +
               "The winning sequence was " + SequenceText(session_->WinningSequence()) + ".";
        Refresh();
        Show(text, move + answer + ". " + text);
        return;
    }
}

// Names a cell without playing it. A hint of 0 means there is none to give, and the click does
// nothing.
void TfrmPuzzles::btnHintClick() {
    if (!session_ || session_->Hint() == 0) {
        return;
    }
    const std::string text = "Hint: play " + TwoDigits(session_->Hint()) + ".";
    Show(text, text);
}

} // namespace qubrixel
