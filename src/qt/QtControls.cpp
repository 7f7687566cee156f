// SPDX-License-Identifier: MIT
#include "qt/QtControls.h"

#include "qt/QtDesignValues.h"
#include "qt/TabSetAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

namespace qubrixel {

// Puts the program's control interfaces on Qt widgets, a menu action and the main window. Captions
// are converted between std::string and QString on the way through, and Qt's own signals are
// passed on as the controls' changed and clicked. The scroll bar and tab set also replace parts of
// Qt's painting and input handling. QtWindow is no widget itself: it acts on a QMainWindow it is
// given and watches the application's events for key presses.
QtButton::QtButton(const QString& caption, QWidget* parent) : WidgetControl(caption, parent) {}
void QtButton::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}
std::string QtButton::Caption() const {
    return text().toStdString();
}

QtGroupBox::QtGroupBox(const QString& caption, QWidget* parent) : WidgetControl(caption, parent) {}
void QtGroupBox::SetCaption(const std::string& caption) {
    setTitle(QString::fromStdString(caption));
}
std::string QtGroupBox::Caption() const {
    return title().toStdString();
}

QtLabel::QtLabel(const QString& caption, QWidget* parent) : WidgetControl(caption, parent) {}
void QtLabel::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}
std::string QtLabel::Caption() const {
    return text().toStdString();
}

// valueChanged fires for the program's changes as well as the user's, so changed follows both, but
// not when the value stays the same.
QtScrollBar::QtScrollBar(QWidget* parent) : WidgetControl(Qt::Horizontal, parent) {
    connect(this, &QScrollBar::valueChanged, [this](int) { Q_EMIT changed(); });
}

void QtScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // drawRect covers one pixel more than the rectangle's width and height. On a 100 by 16 bar
        // the rectangle is 97 by 13 at (1, 1), so the dots run over columns 1 to 98 and rows 1 to
        // 14, one pixel inside the edge.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// Gives the arrow, page, Home and End keys one fixed meaning: Left and Up lower the value, Right
// and Down raise it. Other keys keep Qt's handling.
void QtScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Keeps the value within the range and emits valueChanged if it moved, which leads to changed.
    // The key is accepted even at the end of the range, so it does not go on to the parent.
    triggerAction(action);
    event->accept();
}

QtTabSet::QtTabSet(QWidget* parent) : WidgetControl(parent) {
    InstallTabSetAccessible(staticMetaObject);
    setShape(QTabBar::RoundedSouth);
    setDrawBase(false);
    setExpanding(false);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QTabBar::currentChanged, [this](int) {
        if (!settingIndex_) {
            Q_EMIT clicked();
        }
    });
    ApplyColors();
}

// setCurrentIndex emits currentChanged before it returns, so the flag covers exactly that signal
// and a tab chosen by the program does not count as a click.
void QtTabSet::SetTabIndex(int index) {
    settingIndex_ = true;
    setCurrentIndex(index);
    settingIndex_ = false;
}

void QtTabSet::SetUnselectedTabsDimmed(bool dimmed) {
    if (dimmed != dimmed_) {
        dimmed_ = dimmed;
        ApplyColors();
    }
}

void QtTabSet::ApplyColors() {
    // Unselected tabs are window-coloured, or as dark as the text while dimmed; the
    // selected tab keeps the face colour. Text stays black, enabled or not.
    const QString unselected = dimmed_ ? QStringLiteral("black") : QStringLiteral("white");
    setStyleSheet(QStringLiteral("QTabBar::tab { background: %1; color: black;"
                                 " border: 1px solid black; border-top: none;"
                                 " padding: 0px 3px; margin-right: -1px; }"
                                 "QTabBar::tab:selected { background: #c0c0c0; }")
                      .arg(unselected));
}

void QtTabSet::paintEvent(QPaintEvent* event) {
    {
        // Blackens the part of the bar that no tab covers. The inner block ends this painter
        // before QTabBar opens its own, as a widget can have only one active at a time.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
    }
    QTabBar::paintEvent(event);
}

// Keeps the wheel from switching tabs, as QTabBar would; the ignored event goes on to the parent.
void QtTabSet::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void QtTabSet::focusInEvent(QFocusEvent* event) {
    WidgetControl::focusInEvent(event);
    // After Qt has told of the list itself taking the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested again because this runs from the event loop, when the focus may have moved on
            // or no tab may be current. The child number is the tab's index.
            if (hasFocus() && currentIndex() >= 0) {
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(currentIndex());
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}

// The state lives in the action alone, so Enabled also reflects a change made directly on the
// action.
void QtMenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}
bool QtMenuItem::Enabled() const {
    return action_->isEnabled();
}
void QtMenuItem::SetVisible(bool visible) {
    action_->setVisible(visible);
}
bool QtMenuItem::Visible() const {
    return action_->isVisible();
}

QtWindow::QtWindow(QMainWindow* window) : window_(window) {
    // Installed on the application because the window's native handle may not exist yet;
    // eventFilter compares against the handle at each key press.
    qApp->installEventFilter(this);
}

// Override cursors form a stack shared by the whole application, so a wait cursor still pushed
// here would outlive the window object.
QtWindow::~QtWindow() {
    if (busy_) {
        QApplication::restoreOverrideCursor();
    }
}

void QtWindow::SetCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}

std::string QtWindow::Caption() const {
    return window_->windowTitle().toStdString();
}

void QtWindow::Flash(bool flash) {
    if (flash) {
        QApplication::alert(window_);
    }
}

// Ignoring a repeated state keeps one push to one pop: two calls with true followed by one with
// false bring the normal cursor back.
void QtWindow::SetHourglassCursor(bool busy) {
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtWindow::Close() {
    // Set first because close() delivers the close event before it returns, so a handler already
    // finds the flag set.
    closeRequested_ = true;
    window_->close();
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys reach the window object once, before they go on to the focused control.
    if (event->type() == QEvent::KeyPress && keyPreview_ && watched == window_->windowHandle()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty()) {
            const char16_t code = text.at(0).unicode();
            // Only the first UTF-16 unit counts, and only up to 0xFF: "é" goes out as byte 0xE9,
            // while "€" (U+20AC) goes out as '\0'. Keys without text, such as the arrows, emit
            // nothing.
            Q_EMIT keyPressed(code < 0x100 ? static_cast<char>(code) : '\0');
        }
    }
    // The filter only listens; returning true would keep events from their targets throughout the
    // application.
    return false;
}

} // namespace qubrixel
