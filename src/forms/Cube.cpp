// SPDX-License-Identifier: MIT
#include "forms/Cube.h"

#include "forms/BesideMain.h"
#include "game/GameAnnouncer.h"
#include "game/MainGame.h"
#include "qt/Announcements.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace qubrixel {

namespace {

constexpr double TurnStep = 10.0;   // degrees per arrow key
constexpr double DragDegrees = 0.5; // degrees per pixel dragged
constexpr double ZoomStep = 1.15;   // per key or wheel notch
constexpr double SpreadStep = 0.1;  // per key and per slider step
constexpr int SpreadSteps = 20;     // the slider's range: MinSpread .. MaxSpread
constexpr int DefaultWidth = 480;
constexpr int DefaultHeight = 520;
constexpr int NarrowestBeside = 180; // narrower than this beside the board is of no use

} // namespace

TCubePicture::TCubePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imageCube"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Painted whole every time: nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 160);
}

CubeProjection TCubePicture::Projection() const {
    return CubeProjection(View, width(), height());
}

void TCubePicture::Refresh() {
    if (!painted_ || View != paintedView_ || !(Scene == paintedScene_)) {
        update();
    }
}

void TCubePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCube(painter, Projection(), Scene, width(), height());
    paintedView_ = View;
    paintedScene_ = Scene;
    painted_ = true;
    ++paintCount_;
}

void TCubePicture::ChangeView(const CubeView& view) {
    if (view != View) {
        View = view;
        Q_EMIT viewChanged();
        Refresh();
    }
}

void TCubePicture::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    CubeView view = View;
    const int before = Cursor.Cell();
    switch (event->key()) {
    case Qt::Key_Left:
        ctrl ? Cursor.Move(CubeCursor::Step::Left) : view.Turn(-TurnStep, 0);
        break;
    case Qt::Key_Right:
        ctrl ? Cursor.Move(CubeCursor::Step::Right) : view.Turn(TurnStep, 0);
        break;
    case Qt::Key_Up:
        ctrl ? Cursor.Move(CubeCursor::Step::Up) : view.Turn(0, -TurnStep);
        break;
    case Qt::Key_Down:
        ctrl ? Cursor.Move(CubeCursor::Step::Down) : view.Turn(0, TurnStep);
        break;
    case Qt::Key_PageDown:
        Cursor.Move(CubeCursor::Step::NextPlane);
        break;
    case Qt::Key_PageUp:
        Cursor.Move(CubeCursor::Step::PreviousPlane);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        view.Zoom(ZoomStep);
        break;
    case Qt::Key_Minus:
        view.Zoom(1 / ZoomStep);
        break;
    case Qt::Key_BracketLeft:
        view.SetSpread(view.spread - SpreadStep);
        break;
    case Qt::Key_BracketRight:
        view.SetSpread(view.spread + SpreadStep);
        break;
    case Qt::Key_Home:
        view.Reset();
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT cellKeyed(Cursor.Cell());
        return;
    default:
        // Left to the window's own key commands.
        event->ignore();
        return;
    }
    if (Cursor.Cell() != before) {
        Scene.cursor = Cursor.Cell();
        Q_EMIT cursorChanged(Cursor.Cell());
        Refresh();
    }
    ChangeView(view);
}

void TCubePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        pressAt_ = lastAt_ = event->position().toPoint();
    }
}

void TCubePicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if ((event->buttons() & Qt::LeftButton) == 0) {
        const CubeProjection projection = Projection();
        SetHover(projection.HitTest({static_cast<double>(at.x()), static_cast<double>(at.y())}));
        return;
    }
    if (!dragging_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
    }
    if (dragging_) {
        CubeView view = View;
        view.Turn((at.x() - lastAt_.x()) * DragDegrees, (at.y() - lastAt_.y()) * DragDegrees);
        lastAt_ = at;
        ChangeView(view);
    }
}

void TCubePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool wasDrag = dragging_;
    dragging_ = false;
    if (wasDrag) {
        return;
    }
    const QPointF at = event->position();
    const int cell = Projection().HitTest({at.x(), at.y()});
    if (cell != 0) {
        Q_EMIT cellClicked(cell);
    }
}

void TCubePicture::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) {
        CubeView view = View;
        view.Zoom(std::pow(ZoomStep, notches));
        ChangeView(view);
    }
    event->accept();
}

void TCubePicture::leaveEvent(QEvent*) {
    SetHover(0);
}

void TCubePicture::SetHover(int cell) {
    if (cell != Scene.hover) {
        Scene.hover = cell;
        Q_EMIT hoverChanged(cell);
        Refresh();
    }
}

TfrmCube::TfrmCube(MainGame& game, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game), cursorLines_(new Announcements(this)) {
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
        imageCube->View.SetSpread(CubeView::MinSpread + value * SpreadStep);
        imageCube->Refresh();
    });
    connect(chkShowThreats, &QCheckBox::toggled, this, [this] { ReadGame(); });
    connect(imageCube, &TCubePicture::viewChanged, this, &TfrmCube::SyncSpread);
    connect(imageCube, &TCubePicture::cellClicked, this, &TfrmCube::ClickCell);
    connect(imageCube, &TCubePicture::cellKeyed, this, &TfrmCube::KeyCell);
    connect(imageCube, &TCubePicture::hoverChanged, this, &TfrmCube::ShowHover);
    connect(imageCube, &TCubePicture::cursorChanged, this, &TfrmCube::MoveCursor);

    imageCube->Scene.cursor = imageCube->Cursor.Cell();
    SyncSpread();
    ReadGame();
    game_.AddListener(*this);
}

TfrmCube::~TfrmCube() {
    game_.RemoveListener(*this);
}

void TfrmCube::ShowBeside(const QWidget* mainWindow) {
    if (!placed_) {
        placed_ = true;
        resize(DefaultWidth, DefaultHeight);
        if (mainWindow != nullptr) {
            PlaceBesideMain(*this, mainWindow->frameGeometry(), mainWindow->screen(),
                            {Side::Right, QSize(DefaultWidth, DefaultHeight), NarrowestBeside});
        }
    }
    ReadGame();
    show();
    raise();
    activateWindow();
    imageCube->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmCube::AddKeyCommand(const QKeySequence& key, std::function<void()> command) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, std::move(command));
}

void TfrmCube::ReadGame() {
    CubeScene scene = CubeScene::Read(game_, chkShowThreats->isChecked());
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
    return SquareSpokenName(game_, cell, false);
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
    const int value =
        static_cast<int>(std::lround((imageCube->View.spread - CubeView::MinSpread) / SpreadStep));
    if (trackSpread->value() != value) {
        const QSignalBlocker block(trackSpread);
        trackSpread->setValue(value);
    }
}

} // namespace qubrixel
