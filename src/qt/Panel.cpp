// SPDX-License-Identifier: MIT
#include "qt/Panel.h"

#include "qt/QtDesignValues.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <mutex>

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

// A panel as assistive technology sees it. Captions carry the leading space the design
// writes; a reader is given them trimmed.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, panel->AccessibleRole()) {}

    Panel* panel() const { return static_cast<Panel*>(widget()); }
    QAccessible::Role role() const override { return panel()->AccessibleRole(); }
    // Switched off by its own setting only (a taken square), not along with its parent: see
    // Panel::changeEvent.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = !OwnEnabled(panel());
        return s;
    }
    QString text(QAccessible::Text t) const override {
        const QString caption = QString::fromStdString(panel()->Caption()).trimmed();
        switch (t) {
        case QAccessible::Name:
            return panel()->accessibleName().isEmpty() ? caption : panel()->accessibleName();
        case QAccessible::Value:
            return caption;
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && panel()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            panel()->Press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Panel::staticMetaObject.className())) {
        if (auto* panel = qobject_cast<Panel*>(object)) {
            return new PanelAccessible(panel);
        }
    }
    return nullptr;
}

} // namespace

Panel::Panel(QWidget* parent) : WidgetControl(parent) {
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(PanelAccessibleFactory); });
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetCaption(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (text != caption_) {
        caption_ = text;
        update();
        // The caption is the name unless one is given; it is read as a value too, but a
        // panel has no value to set, so no value event is sent for it.
        if (accessibleName().isEmpty()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        Q_EMIT changed();
    }
}

void Panel::SetSpokenName(const QString& name) {
    if (name != accessibleName()) {
        setAccessibleName(name); // tells assistive technology itself
    }
}

void Panel::Press() {
    if (isEnabled()) {
        Q_EMIT clicked();
    }
}

void Panel::SetEnabled(bool enabled) {
    WidgetControl::SetEnabled(enabled);
    // A panel switched off beneath a switched-off parent gets no change event.
    TellOwnState();
}

void Panel::changeEvent(QEvent* event) {
    if (event->type() != QEvent::EnabledChange) {
        WidgetControl::changeEvent(event);
        return;
    }
    // Not Qt's own state event: the board switches its 64 squares off and on with every
    // turn, and a screen reader flooded by those events drops what the game says.
    update();
    TellOwnState();
    Q_EMIT changed();
}

void Panel::TellOwnState() {
    const bool enabled = OwnEnabled(this);
    if (enabled != toldEnabled_) {
        toldEnabled_ = enabled;
        QAccessible::State state;
        state.disabled = true;
        QAccessibleStateChangeEvent accessible(this, state);
        QAccessible::updateAccessibility(&accessible);
    }
}

std::string Panel::Caption() const {
    return caption_.toStdString();
}

void Panel::SetColor(Color color) {
    if (color != color_) {
        color_ = color;
        update();
        Q_EMIT changed();
    }
}

void Panel::SetFontColor(Color color) {
    if (color != fontColor_) {
        fontColor_ = color;
        update();
        Q_EMIT changed();
    }
}

void Panel::SetBevels(Bevel inner, Bevel outer) {
    if (inner != inner_ || outer != outer_) {
        inner_ = inner;
        outer_ = outer;
        update();
        Q_EMIT changed();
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
