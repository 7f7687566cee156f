// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"
#include "qt/QtDesignValues.h"

#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include <functional>

class QAction;
class QMainWindow;

namespace qubrixel {

// The standard controls of the main window as the rules see them. Change handlers are
// plain callbacks so that the window decides what each event reaches.

class QtButton : public WidgetControl<QPushButton, ButtonControl> {
public:
    QtButton(const QString& caption, QWidget* parent);
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    void SetFocus() override { setFocus(); }
};

class QtGroupBox : public WidgetControl<QGroupBox, GroupBoxControl> {
public:
    QtGroupBox(const QString& caption, QWidget* parent);
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
};

class QtLabel : public WidgetControl<QLabel, LabelControl> {
public:
    QtLabel(const QString& caption, QWidget* parent);
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
};

// Horizontal. Every change of the position, by the user or by SetPosition/SetMax, calls
// changed().
class QtScrollBar : public WidgetControl<QScrollBar, ScrollBarControl> {
    Q_OBJECT
public:
    explicit QtScrollBar(QWidget* parent);
    void SetMax(int max) override { setMaximum(max); }
    int Max() const override { return maximum(); }
    void SetPosition(int position) override { setValue(position); }
    int Position() const override { return value(); }

Q_SIGNALS:
    void changed();

protected:
    // The keys step as on the described platform: left, up and page up towards the minimum,
    // right, down and page down towards the maximum, home and end to the ends.
    void keyPressEvent(QKeyEvent* event) override;
    // With the focus, a dotted frame inside the edge: the style draws none on a scroll bar,
    // and the keys act on it.
    void paintEvent(QPaintEvent* event) override;
};

// Tabs along the bottom edge on a black background. clicked() is sent only when the user
// changes the tab; SetTabIndex never runs it.
class QtTabSet : public WidgetControl<QTabBar, TabSetControl> {
    Q_OBJECT
public:
    explicit QtTabSet(QWidget* parent);
    void SetTabIndex(int index) override;
    int TabIndex() const override { return currentIndex(); }
    void SetUnselectedTabsDimmed(bool dimmed) override;
    bool UnselectedTabsDimmed() const override { return dimmed_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A wheel turned over the tabs must not switch the game mode by accident.
    void wheelEvent(QWheelEvent* event) override;
    // A screen reader is told the selected tab took the focus, not only the list.
    void focusInEvent(QFocusEvent* event) override;

private:
    void ApplyColors();
    bool settingIndex_ = false;
    bool dimmed_ = false;
};

// A menu item (or the item that opens a submenu); the action stays the menu's.
class QtMenuItem : public Control {
public:
    explicit QtMenuItem(QAction* action) : action_(action) {}
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;
    void SetVisible(bool visible) override;
    bool Visible() const override;
    QAction* Action() const { return action_; }

private:
    QAction* action_;
};

// The main window as the rules see it. With key preview on, every character typed while
// the window (or any of its controls) has the focus is sent as keyPressed() first; the key
// still reaches the focused control.
class QtWindow : public QObject, public WindowControl {
    Q_OBJECT
public:
    explicit QtWindow(QMainWindow* window);
    ~QtWindow() override;

    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    void SetKeyPreview(bool on) override { keyPreview_ = on; }
    bool KeyPreview() const override { return keyPreview_; }
    void Flash(bool flash) override;
    void SetHourglassCursor(bool busy) override;
    void Close() override;

    // True from Close() on: the close that follows is the program's own.
    bool CloseRequested() const { return closeRequested_; }

Q_SIGNALS:
    void keyPressed(char key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* window_;
    bool keyPreview_ = false;
    bool busy_ = false;
    bool closeRequested_ = false;
};

} // namespace qubrixel
