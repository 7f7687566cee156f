// SPDX-License-Identifier: MIT
#pragma once

#include <QBasicTimer>
#include <QString>
#include <QWidget>

#include <functional>

namespace qubrixel {

// Holds the keyboard focus while a game runs, so a screen reader has something to tell when
// asked where it is: a read-only text, read afresh at every question, that says the state of
// the game. A reader keeps what it read of the focused object until it hears of a change, so
// while the summary has the focus it watches its own text (built from several panels, the
// clocks among them) and tells each change as a change of selection, which a reader hears
// and does not speak: asked again, it reads the clocks as shown, and it is never talked over
// at every tick. It is of no size, takes no key and no mouse, and no Tab stops at it; only
// the window gives it the focus.
class GameSummary : public QWidget {
    Q_OBJECT
public:
    using Text = std::function<QString()>;

    GameSummary(QWidget* parent, const QString& name, Text text);

    QString Summary() const { return text_ ? text_() : QString(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Text text_;
    QBasicTimer watch_;
    QString told_;
};

} // namespace qubrixel
