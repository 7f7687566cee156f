// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>

namespace qubrixel {

// One line said: a notification whose name is its words.
class AnnouncedLine : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Lines for a screen reader to say as they happen. Qt has no announcement event; Orca speaks
// a notification the moment it is shown, from whichever window of the program has the focus,
// and one inside a status bar by its words alone. So this is a status bar of no size holding
// a few notifications, each shown anew with the next line. It paints nothing and takes no
// input: the window looks and behaves as before.
class Announcements : public QWidget {
    Q_OBJECT
public:
    explicit Announcements(QWidget* parent);

    void Say(const QString& line);
    // The line said last (tests).
    QString LastLine() const { return last_; }

private:
    // The reader asks for a line's words after it was shown: a notification is used again
    // only once several others have been said since.
    std::array<QWidget*, 8> lines_{};
    std::size_t next_ = 0;
    QString last_;
};

} // namespace qubrixel
