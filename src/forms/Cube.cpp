// SPDX-License-Identifier: MIT
#include "forms/Cube.h"

#include "game/GameAnnouncer.h"
#include "game/MainGame.h"
#include "qt/Announcements.h"
#include "record/MoveRecord.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include <cmath>
#include <initializer_list>

namespace qubrixel {

namespace {

// The slider's range: MinSpread .. MaxSpread in steps of SpreadStep.
const int SpreadSteps = static_cast<int>(
    std::lround((CubeView::MaxSpread - CubeView::MinSpread) / CubeView::SpreadStep));

// A digit of a cell number as the board takes it: the character typed, main keys or keypad.
char CellDigit(const QKeyEvent& key) {
    const QString text = key.text();
    const bool commandKey =
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Ctrl, Alt and Meta combinations stay free for shortcuts, and digits of other scripts are
    // refused. The result 0 means no digit and differs from the character '0', which is a valid
    // answer.
    if (commandKey || text.size() != 1 || text[0] < u'0' || text[0] > u'9') {
        return 0;
    }
    return static_cast<char>(text[0].unicode());
}

// The keys the cube's picture and controls act on.
bool IsCubeKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
    case Qt::Key_Home:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

TfrmCube::TfrmCube(MainGame& game, QWidget* parent)
    : BesideMainWindow(game, {Side::Right, QSize(DefaultWidth, DefaultHeight), NarrowestBeside},
                       parent),
      cursorLines_(new Announcements(this)) {
    setObjectName(QStringLiteral("frmCube"));
    setWindowTitle(QStringLiteral("Cube"));
    // The main window alone ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    imageCube = new TCubePicture(this);
    lblSpread = new QLabel(QStringLiteral("Spread"), this);
    lblSpread->setObjectName(QStringLiteral("lblSpread"));
    trackSpread = new QSlider(Qt::Horizontal, this);
    trackSpread->setObjectName(QStringLiteral("trackSpread"));
    // The slider counts whole steps: position v stands for MinSpread + v * SpreadStep.
    trackSpread->setRange(0, SpreadSteps);
    trackSpread->setAccessibleName(QStringLiteral("Spread"));
    chkShowThreats = new QCheckBox(QStringLiteral("Show &threats"), this);
    chkShowThreats->setObjectName(QStringLiteral("chkShowThreats"));
    chkShowNumbers = new QCheckBox(QStringLiteral("Show &numbers"), this);
    chkShowNumbers->setObjectName(QStringLiteral("chkShowNumbers"));
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    lblCell = new QLabel(this);
    lblCell->setObjectName(QStringLiteral("lblCell"));
    // Wide enough for a two-digit cell, so the row does not shift as the pointer enters and leaves
    // cells.
    lblCell->setMinimumWidth(lblCell->fontMetrics().horizontalAdvance(QStringLiteral("Cell 00")));
    // Tab reaches every control; a click on one leaves the focus on the picture, whose keys
    // they are.
    trackSpread->setFocusPolicy(Qt::TabFocus);
    chkShowThreats->setFocusPolicy(Qt::TabFocus);
    chkShowNumbers->setFocusPolicy(Qt::TabFocus);
    lblSpread->setBuddy(trackSpread);

    // Short rows, so that the window fits narrow room beside the board.
    auto* spread = new QHBoxLayout;
    spread->addWidget(lblSpread);
    spread->addWidget(trackSpread, 1);
    auto* threats = new QHBoxLayout;
    threats->addWidget(chkShowThreats);
    threats->addStretch(1);
    threats->addWidget(lblCell);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(imageCube, 1);
    layout->addLayout(spread);
    layout->addLayout(threats);
    layout->addWidget(chkShowNumbers);
    layout->addWidget(lblHint);
    setTabOrder(imageCube, trackSpread);
    setTabOrder(trackSpread, chkShowThreats);
    setTabOrder(chkShowThreats, chkShowNumbers);
    // Digits typed anywhere in the window enter a cell as on the board.
    for (QWidget* control :
         std::initializer_list<QWidget*>{imageCube, trackSpread, chkShowThreats, chkShowNumbers}) {
        control->installEventFilter(this);
    }
    setFocusProxy(imageCube);

    // Slider to picture; SyncSpread carries changes the other way and blocks this signal while it
    // does.
    connect(trackSpread, &QSlider::valueChanged, this, [this](int value) {
        imageCube->View.SetSpread(CubeView::MinSpread + value * CubeView::SpreadStep);
        imageCube->Refresh();
    });
    connect(chkShowThreats, &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(chkShowNumbers, &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(imageCube, &TCubePicture::viewChanged, this, &TfrmCube::SyncSpread);
    connect(imageCube, &TCubePicture::cellClicked, this, &TfrmCube::ClickCell);
    connect(imageCube, &TCubePicture::cellKeyed, this, &TfrmCube::KeyCell);
    connect(imageCube, &TCubePicture::hoverChanged, this, &TfrmCube::ShowHover);
    connect(imageCube, &TCubePicture::cursorChanged, this, &TfrmCube::MoveCursor);

    // Must precede Refresh, which carries this cursor over and uses it as an index into the
    // owners.
    imageCube->Scene.cursor = imageCube->Cursor.Cell();
    SyncSpread();
    Refresh();
}

void TfrmCube::Refresh() {
    // Builds the scene afresh from the game. Cursor and hover belong to this window rather than to
    // the game, so they are copied from the old scene or they would be lost.
    CubeScene scene = CubeScene::Of(game_.Picture(), chkShowThreats->isChecked());
    scene.cursor = imageCube->Scene.cursor;
    scene.hover = imageCube->Scene.hover;
    scene.numbers = chkShowNumbers->isChecked();
    // Compared before the old scene is replaced below, because its owners are gone afterwards.
    const bool cursorHolderChanged = scene.owner[static_cast<std::size_t>(scene.cursor)] !=
                                     imageCube->Scene.owner[static_cast<std::size_t>(scene.cursor)];
    imageCube->Scene = std::move(scene);
    imageCube->Refresh();
    // The spoken name is renewed only when the cursor's cell has changed hands, or at the first
    // refresh, when there is no name yet.
    if (cursorHolderChanged || imageCube->accessibleName().isEmpty()) {
        SpeakCell(imageCube->Scene.cursor);
    }
    lblHint->setText(QString::fromStdString(game_.Record().HintText()));
}

void TfrmCube::TakeBack() {
    // A first digit typed before the command must not join one typed after it.
    game_.ForgetTypedDigit();
    BesideMainWindow::TakeBack();
}

void TfrmCube::Hint() {
    game_.ForgetTypedDigit();
    BesideMainWindow::Hint();
}

// Sees key presses before the control that has the focus. A digit goes to the game and stops here,
// so the control never receives it; other keys continue to the control.
bool TfrmCube::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (const char digit = CellDigit(key); digit != 0) {
            game_.FormKeyPress(digit);
            return true;
        }
        if (IsCubeKey(key)) {
            // Its own meaning, after the digit it interrupts is gone.
            game_.ForgetTypedDigit();
        }
    }
    return BesideMainWindow::eventFilter(watched, event);
}

// Moves the cursor even to a cell that cannot be played, and only then offers the cell to the
// game. The picture's cursor and the scene's copy are set together so that they agree.
void TfrmCube::ClickCell(int cell) {
    // Exactly what a click on its square does, and only when the square would take it.
    imageCube->Cursor.MoveTo(cell);
    imageCube->Scene.cursor = cell;
    SpeakCell(cell);
    imageCube->Refresh();
    if (game_.SquareTakesClick(cell)) {
        game_.SquareClick(cell);
    }
}

// Unlike a mouse click, a key press on a cell that cannot be taken is passed on as a refusal
// instead of being ignored.
void TfrmCube::KeyCell(int cell) {
    if (game_.SquareTakesClick(cell)) {
        game_.SquareClick(cell);
    } else {
        game_.RefuseChosenCell(cell);
    }
}

std::string TfrmCube::CellSpokenName(int cell) const {
    return SquareSpokenName(game_, cell, false);
}

void TfrmCube::SpeakCell(int cell) {
    // Cells count from 1, so 0 or a number past the last cell leaves the name as it was.
    if (cell >= 1 && cell <= CellCount) {
        imageCube->setAccessibleName(QString::fromStdString(CellSpokenName(cell)));
    }
}

void TfrmCube::MoveCursor(int cell) {
    SpeakCell(cell);
    // Says the name that SpeakCell has just set, so the two calls must keep this order. Clicks and
    // refreshes set the name without this announcement.
    cursorLines_->Say(imageCube->accessibleName());
}

// Cell 0 means the pointer is over no cell, and clears both the label and the tooltip.
void TfrmCube::ShowHover(int cell) {
    lblCell->setText(cell == 0 ? QString() : QStringLiteral("Cell %1").arg(cell));
    imageCube->setToolTip(cell == 0 ? QString() : QString::fromStdString(CellSpokenName(cell)));
}

void TfrmCube::SyncSpread() {
    // Rounds to the nearest slider step: a spread 3.4 steps above MinSpread shows as 3.
    const int value = static_cast<int>(
        std::lround((imageCube->View.spread - CubeView::MinSpread) / CubeView::SpreadStep));
    if (trackSpread->value() != value) {
        // Without the block, valueChanged would write the rounded step back to the view, and a
        // spread of 3.4 steps would jump to 3.
        const QSignalBlocker block(trackSpread);
        trackSpread->setValue(value);
    }
}

} // namespace qubrixel
