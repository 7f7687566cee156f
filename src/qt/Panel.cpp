// SPDX-License-Identifier: MIT
#include "qt/Panel.h"

#include "qt/QtDesignValues.h"

#include <QMouseEvent>
#include <QPainter>

namespace qubrixel {
namespace {

const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);

// One 1-pixel 3-D frame on the edge of r; r shrinks to what lies inside it.
void DrawBevel(QPainter& painter, QRect& r, Bevel bevel) {
    if (bevel == Bevel::None || r.width() <= 0 || r.height() <= 0) {
        return;
    }
    const QColor& topLeft = bevel == Bevel::Raised ? Highlight : Shadow;
    const QColor& bottomRight = bevel == Bevel::Raised ? Shadow : Highlight;
    const int x0 = r.left();
    const int y0 = r.top();
    const int x1 = r.left() + r.width() - 1;
    const int y1 = r.top() + r.height() - 1;
    painter.setPen(topLeft);
    painter.drawLine(x0, y0, x1, y0);
    painter.drawLine(x0, y0, x0, y1);
    painter.setPen(bottomRight);
    painter.drawLine(x1, y0, x1, y1);
    painter.drawLine(x0, y1, x1, y1);
    r.adjust(1, 1, -1, -1);
}

} // namespace

Panel::Panel(QWidget* parent) : WidgetControl(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetCaption(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (text != caption_) {
        caption_ = text;
        update();
    }
}

std::string Panel::Caption() const {
    return caption_.toStdString();
}

void Panel::SetColor(Color color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

void Panel::SetFontColor(Color color) {
    if (color != fontColor_) {
        fontColor_ = color;
        update();
    }
}

void Panel::SetBevels(Bevel inner, Bevel outer) {
    if (inner != inner_ || outer != outer_) {
        inner_ = inner;
        outer_ = outer;
        update();
    }
}

void Panel::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect r = rect();
    DrawBevel(painter, r, outer_);
    DrawBevel(painter, r, inner_);
    painter.fillRect(r, ToQColor(color_));
    if (caption_.isEmpty()) {
        return;
    }
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    switch (alignment_) {
    case Alignment::Left:
        flags |= Qt::AlignLeft;
        break;
    case Alignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    case Alignment::Right:
        flags |= Qt::AlignRight;
        break;
    }
    painter.setClipRect(r);
    painter.setFont(font());
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(r, flags, caption_);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (rect().contains(event->position().toPoint())) {
            Q_EMIT clicked();
        }
    }
    event->accept();
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseMoved();
}

} // namespace qubrixel
