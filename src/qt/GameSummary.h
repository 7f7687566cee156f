// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace qubrixel {

// Holds the keyboard focus while a game runs, so a screen reader has something to tell when
// asked where it is: a read-only text, read afresh at every question, that says the state of
// the game. Its text changes with every tick of the clocks without telling anyone, so the
// reader speaks it only when asked. It is of no size, takes no key and no mouse, and no Tab
// stops at it; only the window gives it the focus.
class GameSummary : public QWidget {
    Q_OBJECT
public:
    using Text = std::function<QString()>;

    GameSummary(QWidget* parent, const QString& name, Text text);

    QString Summary() const { return text_ ? text_() : QString(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Text text_;
};

} // namespace qubrixel
