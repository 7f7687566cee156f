// SPDX-License-Identifier: MIT
#include "qt/TabSetAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

#include <map>
#include <mutex>

namespace qubrixel {
namespace {

// One tab: no object of its own, so it lives as long as the list that made it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // Fails once the bar is destroyed, which clears the QPointer, or once tabs are removed so that
    // the index lies past the end. The other methods test this before they touch the bar.
    bool isValid() const override { return !bar_.isNull() && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && isValid()) {
            return bar_->tabText(index_).trimmed();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // tabRect is relative to the bar, while accessibility clients expect screen coordinates,
        // so the corner is mapped and the size kept.
        const QRect r = bar_->tabRect(index_);
        return {bar_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = bar_->currentIndex() == index_;
        s.selectable = true;
        s.selected = current;
        s.focusable = true;
        // The keyboard focus belongs to the bar as a whole, so just its current tab reports it.
        s.focused = current && bar_->hasFocus();
        s.disabled = !bar_->isEnabled();
        s.invisible = !bar_->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters because the class has two bases: the caller reads the void pointer as
        // the action interface, whose address may differ from that of this object.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // As a click on the tab: the mode switch runs when the index changes.
        if (name == pressAction() && isValid() && bar_->isEnabled()) {
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class TabSetAccessible : public QAccessibleWidget {
public:
    explicit TabSetAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // The tabs have no QObject whose destruction would drop them from Qt's accessibility cache, so
    // the list deletes them by id.
    ~TabSetAccessible() override {
        for (const auto& [index, id] : tabs_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return bar()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return bar()->count(); }
    // Makes a tab's interface on first request and returns the same one afterwards, so clients
    // keep a stable identity. Entries go by position, not caption: after a reorder, the interface
    // for index 1 describes whichever tab now stands there. The bounds check comes before the
    // lookup, because tabs_ may still hold entries for removed tabs.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) {
            return nullptr;
        }
        auto found = tabs_.find(index);
        if (found == tabs_.end()) {
            auto* tab = new TabAccessible(bar(), index);
            // Registering hands the interface to Qt's cache, which owns it from then on; the map
            // keeps just the id.
            found = tabs_.emplace(index, QAccessible::registerAccessibleInterface(tab)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    // Searches the tabs child() has already made, comparing pointers; an interface from elsewhere
    // gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : tabs_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        // An empty bar has the current index -1, for which child() returns null.
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = bar()->mapFromGlobal(QPoint(x, y));
        const int index = bar()->tabAt(local);
        return index >= 0 ? child(index) : nullptr;
    }

private:
    // Mutable because child() is const yet fills it on demand.
    mutable std::map<int, QAccessible::Id> tabs_;
};

// The class the factory serves, named by the tab set itself, whose unit stands above this one.
const char* tabSetClassName = nullptr;

// Qt asks with the object's class name and then with those of its base classes. Null for a name or
// object that does not match lets Qt go on to other factories, so ordinary tab bars keep their
// usual interface.
QAccessibleInterface* TabSetFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(tabSetClassName)) {
        if (auto* bar = qobject_cast<QTabBar*>(object)) {
            return new TabSetAccessible(bar);
        }
    }
    return nullptr;
}

} // namespace

void InstallTabSetAccessible(const QMetaObject& tabSetClass) {
    static std::once_flag factory;
    std::call_once(factory, [&tabSetClass] {
        // The name is set before the factory is installed, since the factory reads it on each
        // query. Just the pointer is kept, so the class's meta-object must outlive the factory, as
        // the static one of a Q_OBJECT class does.
        tabSetClassName = tabSetClass.className();
        QAccessible::installFactory(TabSetFactory);
    });
}

} // namespace qubrixel
