// SPDX-License-Identifier: MIT
#include "qt/GameSummary.h"

#include "qt/ReadOnlyTextAccessible.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimerEvent>

#include <algorithm>
#include <mutex>
#include <utility>

namespace qubrixel {
namespace {

// Often enough that a question right after a clock's second is answered with it.
constexpr int WatchMilliseconds = 200;

class SummaryAccessible : public ReadOnlyTextAccessible {
public:
    explicit SummaryAccessible(GameSummary* summary)
        : ReadOnlyTextAccessible(summary, QAccessible::EditableText) {}

    GameSummary* summary() const { return static_cast<GameSummary*>(widget()); }
    QString AllText() const override { return summary()->Summary(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return summary()->Summary();
        }
        return QAccessibleWidget::text(t);
    }

    // One line, read whole.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    using ReadOnlyTextAccessible::text;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }
};

QAccessibleInterface* SummaryFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(GameSummary::staticMetaObject.className())) {
        if (auto* summary = qobject_cast<GameSummary*>(object)) {
            return new SummaryAccessible(summary);
        }
    }
    return nullptr;
}

} // namespace

GameSummary::GameSummary(QWidget* parent, const QString& name, Text text)
    : QWidget(parent), text_(std::move(text)) {
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(SummaryFactory); });
    setAccessibleName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void GameSummary::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    told_ = Summary();
    watch_.start(WatchMilliseconds, this);
}

void GameSummary::focusOutEvent(QFocusEvent* event) {
    watch_.stop();
    QWidget::focusOutEvent(event);
}

void GameSummary::timerEvent(QTimerEvent* event) {
    if (event->timerId() != watch_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    const QString now = Summary();
    if (now != told_) {
        told_ = now;
        // Nothing is selected, before or after: a reader forgets the text it read and says
        // nothing. A change of the text itself would be spoken as typed text.
        QAccessibleTextSelectionEvent changed(this, -1, -1);
        QAccessible::updateAccessibility(&changed);
    }
}

// Keys go on to the window as if nothing had the focus: typing a cell is the window's rule.
void GameSummary::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void GameSummary::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

// Tab and Shift+Tab keep the focus here for the rest of the game: the next stop would be
// Forfeit Game, where a Space meant for nothing would end the game. The window still sees the
// key first, as it sees every key.
bool GameSummary::focusNextPrevChild(bool) {
    return true;
}

} // namespace qubrixel
