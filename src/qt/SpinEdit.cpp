// SPDX-License-Identifier: MIT
#include "qt/SpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace qubrixel {
namespace {

// Joins a line edit and two tool buttons into one number field whose text is the sole store of its
// value. Button clicks and the Up and Down keys both go through Step, which reads the text with
// Value, adds the delta and writes back through SetValue, where Limited applies the range. Typed
// text stands unchecked until the edit loses the focus, when the event filter brings an outlying
// integer into range.
constexpr int ButtonWidth = 15;

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    setFocusProxy(edit_);
    // Key presses and focus changes arrive at the edit, not at this widget, so they are caught by
    // a filter.
    edit_->installEventFilter(this);
    for (QToolButton* button : {up_, down_}) {
        // The buttons never take the focus, so a click does not count as leaving the field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(edit_, &QLineEdit::textChanged, this, &SpinEdit::changed);
    SetValue(0);
}

// Empty text, letters and numbers too large for int all fail the conversion and read as minValue_.
int SpinEdit::Value() const {
    bool ok = false;
    const int value = edit_->text().trimmed().toInt(&ok, 10);
    return ok ? value : minValue_;
}

void SpinEdit::SetValue(int value) {
    edit_->setText(QString::number(Limited(value)));
}

void SpinEdit::Step(int delta) {
    // The sum is widened so that stepping at the end of int cannot overflow. With the range 0 to
    // 100, a typed 250 stepped by -1 gives 249, which SetValue shows as 100.
    const long long next = static_cast<long long>(Value()) + delta;
    SetValue(static_cast<int>(std::clamp<long long>(next, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max())));
}

void SpinEdit::SetSpokenName(const QString& name) {
    setAccessibleName(name);
    edit_->setAccessibleName(name);
    up_->setAccessibleName(name + QStringLiteral(" up"));
    down_->setAccessibleName(name + QStringLiteral(" down"));
}

// A maximum not above the minimum means no limit, which also keeps std::clamp from getting
// reversed bounds.
int SpinEdit::Limited(int value) const {
    return maxValue_ > minValue_ ? std::clamp(value, minValue_, maxValue_) : value;
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Step(key == Qt::Key_Up ? 1 : -1);
                // Selected, as a spin box leaves it: a screen reader says the new value.
                edit_->selectAll();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Text that is no integer reads as minValue_, which Limited leaves alone, so it stays
            // as typed.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                Limited(Value()) != Value()) {
                SetValue(Value());
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int buttonWidth = std::min(ButtonWidth, width() / 2);
    const int upHeight = height() / 2;
    edit_->setGeometry(0, 0, width() - buttonWidth, height());
    up_->setGeometry(width() - buttonWidth, 0, buttonWidth, upHeight);
    // The down button takes the odd pixel: a height of 25 splits into 12 and 13.
    down_->setGeometry(width() - buttonWidth, upHeight, buttonWidth, height() - upHeight);
}

} // namespace qubrixel
