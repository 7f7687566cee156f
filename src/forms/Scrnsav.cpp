// SPDX-License-Identifier: MIT
#include "forms/Scrnsav.h"

#include "forms/ProgramIcon.h"
#include "game/ScreenSaver.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace qubrixel {
namespace {

SaverPoint CursorPos() {
    const QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

} // namespace

TfrmScrnSav::TfrmScrnSav(ScreenSaver& rules, QWidget* parent)
    : ShownForm(parent, Qt::Window | Qt::FramelessWindowHint), rules_(rules) {
    setObjectName(QStringLiteral("frmScrnSav"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Shown above whatever dialog is open, which must not keep its input meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setCursor(Qt::BlankCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(DesignClientWidth, DesignClientHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(48, 52, ScreenSaver::ImageSize, ScreenSaver::ImageSize);
    // Mouse movement over the image counts as movement over the window. Transparent rather
    // than disabled, which would draw the icon greyed.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TfrmScrnSav::~TfrmScrnSav() {
    // A window destroyed while shown is hidden on the way: the rules may be gone by then.
    destroying_ = true;
}

void TfrmScrnSav::ShowScreenSaver() {
    // The whole screen also where no window manager takes the full-screen state.
    if (const QScreen* target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        setGeometry(target->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
}

void TfrmScrnSav::StepScreenSaver() {
    rules_.StepScreenSaver(width(), height());
    PlaceImage();
}

void TfrmScrnSav::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && !destroying_) {
        FormHide();
    }
}

void TfrmScrnSav::FormShow() {
    Image1->setPixmap(ProgramIconPixmap(ScreenSaver::ImageSize));
    // The first course starts from the centre of the full screen, the size the window takes.
    const QSize size = screen() != nullptr ? screen()->geometry().size() : this->size();
    rules_.FormShow(size.width(), size.height(), CursorPos());
    PlaceImage();
    setFocus();
}

void TfrmScrnSav::FormHide() {
    rules_.FormHide();
}

void TfrmScrnSav::PlaceImage() {
    const SaverPoint pos = rules_.ImagePos();
    Image1->move(pos.x, pos.y);
}

void TfrmScrnSav::keyPressEvent(QKeyEvent* event) {
    if (rules_.FormKeyDown()) {
        close();
    }
    event->accept();
}

void TfrmScrnSav::mouseMoveEvent(QMouseEvent* event) {
    // The cursor's place on the screen, not the event's, against the place at showing.
    if (rules_.FormMouseMove(CursorPos())) {
        close();
    }
    event->accept();
}

} // namespace qubrixel
