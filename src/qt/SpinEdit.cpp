// SPDX-License-Identifier: MIT
#include "qt/SpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <mutex>

namespace qubrixel {
namespace {

// A line edit and two buttons form one number field, and the edit's text is the only store of its
// value. Value() parses that text, and SetValue() writes a limited number back into it. The
// buttons and the arrow keys reach SetValue() through Step(). Typed and programmed changes alike
// arrive at the textChanged handler, which tells assistive technology and then emits changed(). A
// process-wide factory gives the inner edit its spin button interface, which reads and sets the
// value through the owning SpinEdit.
constexpr int ButtonWidth = 15;

// The edit holds the focus, so it is what a screen reader reads: a spin button whose value is
// the spin edit's, with the edit's text. A reader says a spin button's new value when it
// changes and not the text replaced on the way (a text field's "Selection deleted").
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface {
public:
    SpinEditAccessible(QLineEdit* edit, SpinEdit* spin)
        : QAccessibleWidget(edit, QAccessible::SpinBox), spin_(spin) {}

    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // The result is a void pointer, so each cast must name the exact base: with several bases
    // their addresses differ, and a plain "this" would point at the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return edit()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return spin_->Value(); }
    void setCurrentValue(const QVariant& value) override { spin_->SetValue(value.toInt()); }
    QVariant maximumValue() const override { return spin_->MaxValue(); }
    QVariant minimumValue() const override { return spin_->MinValue(); }
    QVariant minimumStepSize() const override { return 1; }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + static_cast<int>(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // The interface passes an end position, QLineEdit wants a length. With "1234", start 2 and end
    // 9 select two characters; an end before the start selects none.
    void setSelection(int, int start, int end) override {
        const int from = std::clamp(start, 0, characterCount());
        edit()->setSelection(from, std::clamp(end, from, characterCount()) - from);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    using QAccessibleWidget::text;
    QString text(int start, int end) const override {
        const QString all = edit()->text();
        const int size = static_cast<int>(all.size());
        start = std::clamp(start, 0, size);
        // A negative end means the rest of the text: (1, -1) on "1234" gives "234".
        end = end < 0 ? size : std::clamp(end, start, size);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }

private:
    SpinEdit* spin_;
};

// Returning nullptr leaves an object to the other factories and Qt's own. A line edit without a
// parent ends there too, as qobject_cast turns null into null.
QAccessibleInterface* SpinEditFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(QLineEdit::staticMetaObject.className())) {
        if (auto* spin = qobject_cast<SpinEdit*>(object->parent());
            spin != nullptr && spin->Editor() == object) {
            return new SpinEditAccessible(spin->Editor(), spin);
        }
    }
    return nullptr;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    static std::once_flag factory;
    // The factory list belongs to the whole process, so only the first spin edit registers.
    std::call_once(factory, [] { QAccessible::installFactory(SpinEditFactory); });
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    for (QToolButton* button : {up_, down_}) {
        // The buttons never take the focus, so a click does not count as leaving the field.
        button->setFocusPolicy(Qt::NoFocus);
        // A held button repeats clicked, and each repeat makes one Step.
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        // Text can change while the number does not: "7" edited to "07" sends no accessibility
        // event, yet changed() is still emitted.
        if (const int value = Value(); value != toldValue_) {
            toldValue_ = value;
            QAccessibleValueChangeEvent told(edit_, value);
            QAccessible::updateAccessibility(&told);
        }
        Q_EMIT changed();
    });
    // Runs after the connections, but toldValue_ is already 0, so no value change is announced
    // during construction.
    SetValue(0);
}

// Base 10 is fixed, so "010" reads as ten. An empty text, "12a" or a number too large for int
// gives minValue_.
int SpinEdit::Value() const {
    bool ok = false;
    const int value = edit_->text().trimmed().toInt(&ok, 10);
    return ok ? value : minValue_;
}

void SpinEdit::SetValue(int value) {
    edit_->setText(QString::number(Limited(value)));
}

void SpinEdit::Step(int delta) {
    // Added in the wider type because a typed value may sit at the limit of int, where plus one
    // would overflow. The range comes afterwards in SetValue: 500 typed with a maximum of 100
    // steps to 100 in either direction.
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

// A maximum not above the minimum switches limiting off, which also keeps std::clamp from getting
// reversed bounds, where its behaviour is undefined.
int SpinEdit::Limited(int value) const {
    return maxValue_ > minValue_ ? std::clamp(value, minValue_, maxValue_) : value;
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                // A screen reader is told the new value (SpinEditAccessible); nothing is
                // selected, so it hears no change of selection on top.
                Step(key == Qt::Key_Up ? 1 : -1);
                // Consumed here, so the edit does not handle the arrow key as well.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A popup, such as the edit's context menu, does not count as leaving either. Text
            // that is no integer stays as typed, since Value() then gives the minimum, which is
            // within the range.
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
    // Half the width at most, so the edit's width cannot go negative: a field 20 wide gives 10 to
    // each side.
    const int buttonWidth = std::min(ButtonWidth, width() / 2);
    const int upHeight = height() / 2;
    edit_->setGeometry(0, 0, width() - buttonWidth, height());
    up_->setGeometry(width() - buttonWidth, 0, buttonWidth, upHeight);
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    down_->setGeometry(width() - buttonWidth, upHeight, buttonWidth, height() - upHeight);
}

} // namespace qubrixel
