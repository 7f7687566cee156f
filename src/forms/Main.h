// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameServices.h"
#include "game/MainControls.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace qubrixel {

class MainGame;
class Panel;
class QtButton;
class QtGroupBox;
class QtMenuItem;
class QtScrollBar;
class QtTabSet;
class QtWindow;
class Timer;

// The main window: the status area, the 64 squares in four planes, the mode tabs, the
// skill bar and the menu. It builds the controls with their design names and places and
// forwards every event to the rules (MainGame). All coordinates are relative to the
// parent; the form's own are relative to the client area below the menu bar.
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
    MainControls& Controls() { return controls_; }
    // The area below the menu bar that holds every control.
    QWidget* ClientArea() const { return client_; }

    // The first-show steps that belong to other windows; each does nothing while unset.
    struct FirstShowHooks {
        std::function<void()> StartupFileChecks;
        std::function<void()> InstallDialog;
        std::function<void()> AboutSplash;
        std::function<void()> DebugWindow;
        // At close, in debug mode: the debug window goes with the main window.
        std::function<void()> FreeDebugWindow;
    };
    FirstShowHooks Hooks;

    // Menu commands whose dialogs live elsewhere; each does nothing while unset.
    struct MenuHooks {
        std::function<void()> menuInstallgameClick;
        std::function<void()> menuUninstallgameClick;
        std::function<void()> menuCopygameClick;
        std::function<void()> menuChangeParametersClick;
        std::function<void()> menuInstructionsClick;
        std::function<void()> menuWinningPatternsClick;
        std::function<void()> menuAboutClick;
    };
    MenuHooks Menus;

    // The window's resize handler, on every change of the client area.
    void FormResize();

    // Design names.
    Panel* panelSquares = nullptr;
    Panel* panelMain = nullptr;
    QLabel* lblMove = nullptr;
    QLabel* lblPlayer = nullptr;
    QLabel* lblTimeLeft = nullptr;
    QLabel* lblWins = nullptr;
    Panel* panelMovePlayer1 = nullptr;
    Panel* panelMovePlayer2 = nullptr;
    Panel* panelName1 = nullptr;
    Panel* panelName2 = nullptr;
    Panel* panelTimeLeft1 = nullptr;
    Panel* panelTimeLeft2 = nullptr;
    Panel* panelWinsPlayer1 = nullptr;
    Panel* panelWinsPlayer2 = nullptr;
    Panel* panelStart = nullptr;
    Panel* panelInformation = nullptr;
    QtButton* btnStartStop = nullptr;
    QtButton* btnQuit = nullptr;
    QtGroupBox* grpboxSkillLevel = nullptr;
    QtScrollBar* ScrollBarSkillLevel = nullptr;
    QLabel* lblNumberMoves = nullptr;
    QLabel* lblDraws = nullptr;
    Panel* panelNumberOfMoves = nullptr;
    Panel* panelDraws = nullptr;
    QtTabSet* tabsetGameMode = nullptr;
    std::array<Panel*, 65> Squares{}; // 1..64

    QMenu* menuGame = nullptr;
    QMenu* menuMode = nullptr;
    QAction* HumanvsHuman1 = nullptr;
    QAction* HumanvsComputer1 = nullptr;
    QAction* ComputervsComputer1 = nullptr;
    QAction* menuExit = nullptr;
    QAction* menuInstallgame = nullptr;
    QAction* menuUninstallgame = nullptr;
    QAction* menuCopygame = nullptr;
    QMenu* Options1 = nullptr;
    QAction* menuChangeParameters = nullptr;
    QMenu* menuHelp = nullptr;
    QAction* menuInstructions = nullptr;
    QAction* menuWinningPatterns = nullptr;
    QAction* menuAbout = nullptr;

    int OldClientHeight = DesignClientHeight;
    int OldClientWidth = DesignClientWidth;

    Timer& Timer1() { return *timer1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void FillControls();
    void FormCreate();
    void LayOutSquares();
    void RunFirstShowSteps();
    void FormClose();

    GameServices services_;
    QWidget* client_ = nullptr;
    // Every control of the form in design order: the ones the rescale visits.
    std::vector<QWidget*> scaled_;
    std::vector<std::unique_ptr<QtMenuItem>> menuItems_;
    std::unique_ptr<QtWindow> window_;
    MainControls controls_;
    std::unique_ptr<MainGame> game_;
    std::unique_ptr<Timer> timer1_;
    bool firstShowPosted_ = false;
    bool minimumSet_ = false;
    bool closed_ = false;
};

} // namespace qubrixel
