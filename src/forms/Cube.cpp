// SPDX-License-Identifier: MIT
#include "forms/Cube.h"

#include "game/MainGame.h"
#include "qt/Announcements.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <cmath>

namespace qubrixel {

namespace {

// The slider's range: MinSpread .. MaxSpread in steps of SpreadStep.
const int SpreadSteps = static_cast<int>(
    std::lround((CubeView::MaxSpread - CubeView::MinSpread) / CubeView::SpreadStep));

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
    trackSpread->setRange(0, SpreadSteps);
    trackSpread->setAccessibleName(QStringLiteral("Spread"));
    chkShowThreats = new QCheckBox(QStringLiteral("Show &threats"), this);
    chkShowThreats->setObjectName(QStringLiteral("chkShowThreats"));
    lblCell = new QLabel(this);
    lblCell->setObjectName(QStringLiteral("lblCell"));
    lblCell->setMinimumWidth(lblCell->fontMetrics().horizontalAdvance(QStringLiteral("Cell 00")));
    // Every key is the picture's: the controls beside it never take the focus.
    trackSpread->setFocusPolicy(Qt::NoFocus);
    chkShowThreats->setFocusPolicy(Qt::NoFocus);
    lblSpread->setBuddy(trackSpread);

    // Two rows, so that the window fits narrow room beside the board.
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
    setFocusProxy(imageCube);

    connect(trackSpread, &QSlider::valueChanged, this, [this](int value) {
        imageCube->View.SetSpread(CubeView::MinSpread + value * CubeView::SpreadStep);
        imageCube->Refresh();
    });
    connect(chkShowThreats, &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(imageCube, &TCubePicture::viewChanged, this, &TfrmCube::SyncSpread);
    connect(imageCube, &TCubePicture::cellClicked, this, &TfrmCube::ClickCell);
    connect(imageCube, &TCubePicture::cellKeyed, this, &TfrmCube::KeyCell);
    connect(imageCube, &TCubePicture::hoverChanged, this, &TfrmCube::ShowHover);
    connect(imageCube, &TCubePicture::cursorChanged, this, &TfrmCube::MoveCursor);

    imageCube->Scene.cursor = imageCube->Cursor.Cell();
    SyncSpread();
    Refresh();
}

void TfrmCube::Refresh() {
    CubeScene scene = CubeScene::Of(game_.Picture(), chkShowThreats->isChecked());
    scene.cursor = imageCube->Scene.cursor;
    scene.hover = imageCube->Scene.hover;
    const bool cursorHolderChanged = scene.owner[static_cast<std::size_t>(scene.cursor)] !=
                                     imageCube->Scene.owner[static_cast<std::size_t>(scene.cursor)];
    imageCube->Scene = std::move(scene);
    imageCube->Refresh();
    if (cursorHolderChanged || imageCube->accessibleName().isEmpty()) {
        SpeakCell(imageCube->Scene.cursor);
    }
}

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

void TfrmCube::KeyCell(int cell) {
    if (game_.SquareTakesClick(cell)) {
        game_.SquareClick(cell);
    } else {
        game_.RefuseChosenCell();
    }
}

std::string TfrmCube::CellSpokenName(int cell) const {
    std::string holder;
    switch (game_.CurrentBoard().CellOwner[static_cast<std::size_t>(cell)]) {
    case OwnerEmpty:
        holder = "empty";
        break;
    case OwnerPlayer1:
        holder = game_.PlayerName(1);
        break;
    case OwnerPlayer2:
        holder = game_.PlayerName(2);
        break;
    default:
        holder = "in the pattern";
        break;
    }
    return "Square " + std::to_string(cell) + ", plane " + std::to_string(PlaneOf(cell)) +
           ", row " + std::to_string(RowOf(cell)) + ", column " + std::to_string(ColumnOf(cell)) +
           ", " + holder;
}

void TfrmCube::SpeakCell(int cell) {
    if (cell >= 1 && cell <= CellCount) {
        imageCube->setAccessibleName(QString::fromStdString(CellSpokenName(cell)));
    }
}

void TfrmCube::MoveCursor(int cell) {
    SpeakCell(cell);
    cursorLines_->Say(imageCube->accessibleName());
}

void TfrmCube::ShowHover(int cell) {
    lblCell->setText(cell == 0 ? QString() : QStringLiteral("Cell %1").arg(cell));
    imageCube->setToolTip(cell == 0 ? QString() : QString::fromStdString(CellSpokenName(cell)));
}

void TfrmCube::SyncSpread() {
    const int value = static_cast<int>(
        std::lround((imageCube->View.spread - CubeView::MinSpread) / CubeView::SpreadStep));
    if (trackSpread->value() != value) {
        const QSignalBlocker block(trackSpread);
        trackSpread->setValue(value);
    }
}

} // namespace qubrixel
