// SPDX-License-Identifier: MIT
#include "forms/CubePicture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace qubrixel {

namespace {

constexpr double TurnStep = 10.0;   // degrees per arrow key
constexpr double DragDegrees = 0.5; // degrees per pixel dragged
constexpr double ZoomStep = 1.15;   // per key or wheel notch

} // namespace

TCubePicture::TCubePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imageCube"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and the hover would never
    // follow a free mouse.
    setMouseTracking(true);
    // Painted whole every time: nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 160);
}

CubeProjection TCubePicture::Projection() const {
    return CubeProjection(View, width(), height());
}

// update() only queues a paint event, so several changes made before it arrives share one
// painting. The comparison is with the copies paintEvent keeps; until the first painting there are
// none, hence painted_.
void TCubePicture::Refresh() {
    if (!painted_ || View != paintedView_ || !(Scene == paintedScene_)) {
        update();
    }
}

void TCubePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_.Paint(painter, Projection(), Scene, width(), height());
    paintedView_ = View;
    paintedScene_ = Scene;
    painted_ = true;
    ++paintCount_;
}

// View is set before the signal, so a slot that reads it finds the new one. An equal view emits
// nothing and asks for no painting.
void TCubePicture::ChangeView(const CubeView& view) {
    if (view != View) {
        View = view;
        Q_EMIT viewChanged();
        Refresh();
    }
}

// Turning, zooming and spreading work on a copy of the view, while cursor steps change Cursor at
// once. Both are settled after the switch, where ChangeView does nothing if the copy is still
// equal to View.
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
        view.SetSpread(view.spread - CubeView::SpreadStep);
        break;
    case Qt::Key_BracketRight:
        view.SetSpread(view.spread + CubeView::SpreadStep);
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
    // A step that leaves the cursor on its cell is not announced.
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
        // pressAt_ stays put to measure the drag's start; lastAt_ follows the mouse once it has
        // begun.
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
    // lastAt_ still holds the press here, so the first turn takes in the whole way moved: with a
    // start distance of 10, going from x 100 to 110 turns by 5 degrees at once. From then on the
    // press stays a drag, even if the mouse comes back.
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
    // The flag is cleared before either way out, and a drag's release plays no cell. Otherwise the
    // cell under the release counts, not the one under the press.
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
    // A wheel notch is 120 units: two notches zoom by 1.15 squared, about 1.32, one notch back by
    // 1 / 1.15, and part of a notch by its share.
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

} // namespace qubrixel
