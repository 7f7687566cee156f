// SPDX-License-Identifier: MIT
#include "qt/Announcements.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace qubrixel {
namespace {

// Gives the two widget classes their accessible roles through a factory installed once, then
// speaks by hiding, renaming and showing child widgets in turn. The factory answers null for other
// classes, which leaves them to the factories Qt asks next.
QAccessibleInterface* AnnouncementsFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String(Announcements::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (className == QLatin1String(AnnouncedLine::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

Announcements::Announcements(QWidget* parent) : QWidget(parent) {
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(AnnouncementsFactory); });
    setObjectName(QStringLiteral("Announcements"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    for (QWidget*& line : lines_) {
        line = new AnnouncedLine(this);
        line->setGeometry(0, 0, 0, 0);
        line->hide();
    }
}

void Announcements::Say(const QString& line) {
    last_ = line;
    QWidget* shown = lines_[next_];
    // The eight widgets form a ring: after index 7, (7 + 1) % 8 is 0, so the line said longest ago
    // gives up its widget.
    next_ = (next_ + 1) % lines_.size();
    // Showing a widget that is already visible tells the reader nothing, so a reused one is hidden
    // first.
    shown->hide();
    // The name first: the reader's cache takes it from this change.
    shown->setAccessibleName(line);
    shown->show();
}

} // namespace qubrixel
