// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameServices.h"
#include "game/MainControls.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace qubrixel {

class MainGame;
class Panel;
class ScreenReader;
class QtMenuItem;
class QtWindow;

// The main window: the status area, the 64 squares in four planes, the mode tabs, the
// skill bar and the menu. It builds each control with its design name and place, binds it
// to the rules' view of it (MainControls) in one line, and forwards every event to the
// rules (MainGame). All coordinates are relative to the parent; the form's own are relative
// to the client area below the menu bar.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 392;
    static constexpr int DesignClientHeight = 304;
    // The smallest client area the user may drag the window to.
    static constexpr int MinimumClientWidth = 392;
    static constexpr int MinimumClientHeight = 329;

    explicit TForm1(GameServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    MainGame& Game() { return *game_; }
    ScreenReader& Reader() { return *reader_; }
    MainControls& Controls() { return controls_; }
    // The area below the menu bar that holds every control.
    QWidget* ClientArea() const { return client_; }
    // A control, menu or menu item by its design name.
    template <class W> W* Widget(const char* name) const {
        return findChild<W*>(QString::fromLatin1(name));
    }
    // The square of cell 1..64.
    Panel* Square(int cell) const { return squares_[static_cast<std::size_t>(cell)]; }

    // The window's resize handler, on every change of the client area.
    void FormResize();

    int OldClientHeight = DesignClientHeight;
    int OldClientWidth = DesignClientWidth;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildSquares();
    void BuildMenu();
    void LayOutSquares();
    // What a screen reader is told of the squares and the status panels, kept up to date as
    // the rules change them.
    void BindSpokenNames();
    void SpeakLater();
    void Speak();

    // Names a control, adds it to the ones the resize visits and gives the rules their
    // view of it.
    template <class W, class I> W* Bind(I*& rules, W* widget, const char* name) {
        rules = widget;
        return Place(widget, name);
    }
    template <class W> W* Place(W* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        scaled_.push_back(widget);
        return widget;
    }
    // A menu item: its design name and caption, the rules' view of it and its handler.
    QAction* BindItem(MenuItemControl*& rules, QMenu* menu, const char* name, const char* caption,
                      void (MainGame::*handler)());
    QMenu* BindMenu(MenuItemControl*& rules, QMenu* menu, const char* name, const char* caption);

    GameServices services_;
    QWidget* client_ = nullptr;
    // The four controls aligned to the client area.
    Panel* panelMain_ = nullptr;
    Panel* panelStart_ = nullptr;
    Panel* panelSquares_ = nullptr;
    QWidget* tabsetGameMode_ = nullptr;
    std::array<Panel*, 65> squares_{}; // 1..64
    struct SpokenPanel {
        Panel* panel;
        const char* what;
        int player; // whose panel it is, 0 for none
    };
    std::vector<SpokenPanel> spoken_;
    // Every control of the form in design order: the ones the rescale visits.
    std::vector<QWidget*> scaled_;
    std::vector<std::unique_ptr<QtMenuItem>> menuItems_;
    std::unique_ptr<QtWindow> window_;
    MainControls controls_;
    std::unique_ptr<MainGame> game_;
    std::unique_ptr<ScreenReader> reader_; // before the game goes: it listens to it
    bool firstShowPosted_ = false;
    bool speakPosted_ = false;
    bool minimumSet_ = false;
};

} // namespace qubrixel
