// SPDX-License-Identifier: MIT
#include "forms/Main.h"

#include "forms/MainLayout.h"
#include "game/MainGame.h"
#include "game/TimeBase.h"
#include "platform/MessageBoxes.h"
#include "platform/MessagePump.h"
#include "platform/Panel.h"
#include "platform/QtControls.h"
#include "platform/QtDesignValues.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <cstdio>

namespace qubrixel {
namespace {

QRect ToRect(const Bounds& b) {
    return {b.left, b.top, b.width, b.height};
}
Bounds ToBounds(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

struct PanelLook {
    Bevel inner = Bevel::None;
    Bevel outer = Bevel::Raised;
    Color color = Colors::LightGray;
    Color fontColor = Colors::Black;
    int fontPixels = 0; // 0: the parent's font
    bool bold = false;
    bool enabled = true;
};

Panel* MakePanel(QWidget* parent, const QRect& bounds, const PanelLook& look,
                 const char* caption = "") {
    auto* panel = new Panel(parent);
    panel->setGeometry(bounds);
    panel->SetBevels(look.inner, look.outer);
    panel->SetColor(look.color);
    panel->SetFontColor(look.fontColor);
    if (look.fontPixels > 0) {
        panel->setFont(DesignFont(look.fontPixels, look.bold));
    }
    panel->SetEnabled(look.enabled);
    panel->SetCaption(caption);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const QRect& bounds, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(bounds);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// The status panels of a player: both bevels lowered, black, 27-pixel text.
PanelLook PlayerLook(Color fontColor, bool bold, bool enabled) {
    PanelLook look;
    look.inner = Bevel::Lowered;
    look.outer = Bevel::Lowered;
    look.color = Colors::Black;
    look.fontColor = fontColor;
    look.fontPixels = 27;
    look.bold = bold;
    look.enabled = enabled;
    return look;
}

} // namespace

TForm1::TForm1(GameServices services, QWidget* parent) : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // Minimize and maximize only: no system menu and so no close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The window's own minimum goes to the window system alone (see showEvent); the
    // layout must not turn the menu bar's size into one of its own.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFont(DesignFont(13));
    setCentralWidget(client_);

    BuildControls();
    BuildMenu();

    window_ = std::make_unique<QtWindow>(this);
    window_->OnKeyPress = [this](char key) { game_->FormKeyPress(key); };

    FormCreate();

    const int menuHeight = menuBar()->sizeHint().height();
    resize(DesignClientWidth, DesignClientHeight + menuHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    client_->installEventFilter(this);
}

TForm1::~TForm1() {
    if (timer1_) {
        timer1_->SetEnabled(false);
    }
    client_->removeEventFilter(this);
}

void TForm1::BuildControls() {
    PanelLook plain;
    PanelLook innerLowered;
    innerLowered.inner = Bevel::Lowered;

    PanelLook squaresLook;
    squaresLook.outer = Bevel::None;
    panelSquares = MakePanel(client_, {0, 197, 392, 88}, squaresLook);
    panelSquares->setObjectName(QStringLiteral("panelSquares"));

    panelMain = MakePanel(client_, {0, 0, 392, 117}, innerLowered);
    lblMove = MakeLabel(panelMain, {8, 4, 43, 16}, "MOVE");
    lblPlayer = MakeLabel(panelMain, {104, 4, 81, 16}, "PLAYER");
    lblTimeLeft = MakeLabel(panelMain, {236, 4, 89, 16}, "TIME LEFT");
    lblWins = MakeLabel(panelMain, {336, 4, 45, 16}, "WINS");
    panelMovePlayer1 = MakePanel(panelMain, {8, 20, 41, 41}, PlayerLook(Colors::Red, false, true));
    panelMovePlayer2 = MakePanel(panelMain, {8, 68, 41, 41}, PlayerLook(Colors::Blue, false, true));
    panelName1 = MakePanel(panelMain, {56, 20, 173, 41}, PlayerLook(Colors::Red, true, false));
    panelName2 = MakePanel(panelMain, {56, 68, 173, 41}, PlayerLook(Colors::Blue, true, false));
    panelTimeLeft1 =
        MakePanel(panelMain, {236, 20, 93, 41}, PlayerLook(Colors::Red, true, false), "00:00");
    panelTimeLeft2 =
        MakePanel(panelMain, {236, 68, 93, 41}, PlayerLook(Colors::Blue, true, false), "00:00");
    panelWinsPlayer1 =
        MakePanel(panelMain, {336, 20, 49, 41}, PlayerLook(Colors::Red, true, false));
    panelWinsPlayer2 =
        MakePanel(panelMain, {336, 68, 49, 41}, PlayerLook(Colors::Blue, true, false));

    panelStart = MakePanel(client_, {0, 117, 392, 80}, innerLowered);
    PanelLook information;
    information.inner = Bevel::Lowered;
    information.outer = Bevel::Lowered;
    information.color = Colors::Yellow;
    information.fontPixels = 13;
    information.bold = true;
    information.enabled = false;
    panelInformation = MakePanel(panelStart, {4, 6, 381, 23}, information);
    panelInformation->SetAlignment(Panel::Alignment::Left);

    btnStartStop = new QtButton(QStringLiteral("&New Game"), panelStart);
    btnStartStop->setGeometry(4, 36, 97, 37);
    btnQuit = new QtButton(QStringLiteral("&Quit"), panelStart);
    btnQuit->setGeometry(104, 36, 37, 37);
    grpboxSkillLevel = new QtGroupBox(QStringLiteral("SKILL LEVEL=1"), panelStart);
    grpboxSkillLevel->setGeometry(148, 32, 121, 41);
    ScrollBarSkillLevel = new QtScrollBar(grpboxSkillLevel);
    ScrollBarSkillLevel->setGeometry(12, 20, 101, 13);
    ScrollBarSkillLevel->setRange(1, 11);
    ScrollBarSkillLevel->setSingleStep(1);
    ScrollBarSkillLevel->setPageStep(1);
    ScrollBarSkillLevel->setValue(1);
    lblNumberMoves = MakeLabel(panelStart, {272, 33, 56, 16}, "#MOVES");
    lblDraws = MakeLabel(panelStart, {332, 33, 57, 16}, "DRAWS");
    PanelLook counter;
    counter.inner = Bevel::Lowered;
    counter.color = Colors::White;
    counter.enabled = false;
    panelNumberOfMoves = MakePanel(panelStart, {284, 48, 37, 25}, counter);
    panelDraws = MakePanel(panelStart, {344, 48, 33, 25}, counter);

    tabsetGameMode = new QtTabSet(client_);
    tabsetGameMode->setFont(DesignFont(11));
    tabsetGameMode->addTab(QStringLiteral(" Human vs Human "));
    tabsetGameMode->addTab(QStringLiteral(" Human vs Computer "));
    tabsetGameMode->addTab(QStringLiteral(" Computer vs Computer "));
    tabsetGameMode->SetTabIndex(1);
    tabsetGameMode->setGeometry(0, 285, 392, 19);

    const std::pair<QWidget*, const char*> named[] = {
        {panelMain, "panelMain"},
        {lblMove, "lblMove"},
        {lblPlayer, "lblPlayer"},
        {lblTimeLeft, "lblTimeLeft"},
        {lblWins, "lblWins"},
        {panelMovePlayer1, "panelMovePlayer1"},
        {panelMovePlayer2, "panelMovePlayer2"},
        {panelName1, "panelName1"},
        {panelName2, "panelName2"},
        {panelTimeLeft1, "panelTimeLeft1"},
        {panelTimeLeft2, "panelTimeLeft2"},
        {panelWinsPlayer1, "panelWinsPlayer1"},
        {panelWinsPlayer2, "panelWinsPlayer2"},
        {panelStart, "panelStart"},
        {panelInformation, "panelInformation"},
        {btnStartStop, "btnStartStop"},
        {btnQuit, "btnQuit"},
        {grpboxSkillLevel, "grpboxSkillLevel"},
        {ScrollBarSkillLevel, "ScrollBarSkillLevel"},
        {lblNumberMoves, "lblNumberMoves"},
        {lblDraws, "lblDraws"},
        {panelNumberOfMoves, "panelNumberOfMoves"},
        {panelDraws, "panelDraws"},
        {tabsetGameMode, "tabsetGameMode"},
    };
    scaled_.push_back(panelSquares);
    for (const auto& [widget, name] : named) {
        widget->setObjectName(QString::fromLatin1(name));
        scaled_.push_back(widget);
    }
}

void TForm1::BuildMenu() {
    auto action = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setMenuRole(QAction::NoRole);
        return a;
    };
    auto hook = [this](QAction* a, std::function<void()> MenuHooks::*member) {
        connect(a, &QAction::triggered, this, [this, member] {
            if (Menus.*member) {
                (Menus.*member)();
            }
        });
    };

    menuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    menuGame->setObjectName(QStringLiteral("menuGame"));
    menuMode = menuGame->addMenu(QStringLiteral("&Mode"));
    menuMode->setObjectName(QStringLiteral("menuMode"));
    HumanvsHuman1 = action(menuMode, "HumanvsHuman1", "Human vs Human");
    HumanvsComputer1 = action(menuMode, "HumanvsComputer1", "Human vs Computer");
    ComputervsComputer1 = action(menuMode, "ComputervsComputer1", "Computer vs Computer");
    menuExit = action(menuGame, "menuExit", "E&xit");
    menuGame->addSeparator()->setObjectName(QStringLiteral("N2"));
    menuInstallgame =
        action(menuGame, "menuInstallgame", "&Install game on another disk/directory...");
    menuUninstallgame = action(menuGame, "menuUninstallgame", "&Uninstall game on hard disk...");
    menuGame->addSeparator()->setObjectName(QStringLiteral("N3"));
    menuCopygame = action(menuGame, "menuCopygame", "&Copy game from hard disk to floppy...");

    Options1 = menuBar()->addMenu(QStringLiteral("&Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    menuChangeParameters = action(Options1, "menuChangeParameters", "&Change Parameters...");

    menuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    menuInstructions = action(menuHelp, "menuInstructions", "&Instructions...");
    menuWinningPatterns = action(menuHelp, "menuWinningPatterns", "&Show Winning Patterns...");
    menuHelp->addSeparator()->setObjectName(QStringLiteral("N1"));
    menuAbout = action(menuHelp, "menuAbout", "&About...");

    connect(HumanvsHuman1, &QAction::triggered, this, [this] { game_->SelectModeFromMenu(0); });
    connect(HumanvsComputer1, &QAction::triggered, this, [this] { game_->SelectModeFromMenu(1); });
    connect(ComputervsComputer1, &QAction::triggered, this,
            [this] { game_->SelectModeFromMenu(2); });
    connect(menuExit, &QAction::triggered, this, [this] { game_->menuExitClick(); });
    hook(menuInstallgame, &MenuHooks::menuInstallgameClick);
    hook(menuUninstallgame, &MenuHooks::menuUninstallgameClick);
    hook(menuCopygame, &MenuHooks::menuCopygameClick);
    hook(menuChangeParameters, &MenuHooks::menuChangeParametersClick);
    hook(menuInstructions, &MenuHooks::menuInstructionsClick);
    hook(menuWinningPatterns, &MenuHooks::menuWinningPatternsClick);
    hook(menuAbout, &MenuHooks::menuAboutClick);
}

void TForm1::FillControls() {
    auto item = [this](QAction* a) {
        menuItems_.push_back(std::make_unique<QtMenuItem>(a));
        return menuItems_.back().get();
    };
    MainControls& c = controls_;
    c.Form1 = window_.get();
    c.panelSquares = panelSquares;
    for (int cell = 1; cell <= CellCount; ++cell) {
        c.Squares[cell] = Squares[cell];
    }
    c.panelMovePlayer1 = panelMovePlayer1;
    c.panelMovePlayer2 = panelMovePlayer2;
    c.panelName1 = panelName1;
    c.panelName2 = panelName2;
    c.panelTimeLeft1 = panelTimeLeft1;
    c.panelTimeLeft2 = panelTimeLeft2;
    c.panelWinsPlayer1 = panelWinsPlayer1;
    c.panelWinsPlayer2 = panelWinsPlayer2;
    c.panelInformation = panelInformation;
    c.btnStartStop = btnStartStop;
    c.btnQuit = btnQuit;
    c.grpboxSkillLevel = grpboxSkillLevel;
    c.ScrollBarSkillLevel = ScrollBarSkillLevel;
    c.panelNumberOfMoves = panelNumberOfMoves;
    c.panelDraws = panelDraws;
    c.tabsetGameMode = tabsetGameMode;
    c.menuMode = item(menuMode->menuAction());
    c.HumanvsHuman1 = item(HumanvsHuman1);
    c.HumanvsComputer1 = item(HumanvsComputer1);
    c.ComputervsComputer1 = item(ComputervsComputer1);
    c.menuExit = item(menuExit);
    c.menuInstallgame = item(menuInstallgame);
    c.menuUninstallgame = item(menuUninstallgame);
    c.menuCopygame = item(menuCopygame);
    c.menuChangeParameters = item(menuChangeParameters);
    c.menuInstructions = item(menuInstructions);
    c.menuWinningPatterns = item(menuWinningPatterns);
    c.menuAbout = item(menuAbout);
}

void TForm1::FormCreate() {
    OldClientHeight = DesignClientHeight;
    OldClientWidth = DesignClientWidth;
    for (int cell = 1; cell <= CellCount; ++cell) {
        auto* square = new Panel(panelSquares);
        square->Tag = cell;
        char caption[4];
        std::snprintf(caption, sizeof caption, "%02d", cell);
        square->SetCaption(caption);
        square->setObjectName(QStringLiteral("Square%1").arg(cell));
        connect(square, &Panel::clicked, this, [this, cell] { game_->SquareClick(cell); });
        connect(square, &Panel::mouseMoved, this, [this, cell] { game_->SquareMouseMove(cell); });
        Squares[cell] = square;
    }
    connect(panelSquares, &Panel::mouseMoved, this, [this] { game_->panelSquaresMouseMove(); });

    FillControls();
    game_ = std::make_unique<MainGame>(controls_, services_);
    timer1_ = services_.time.Pump().CreateTimer(500, [this] { game_->TimerTick(); });

    connect(btnStartStop, &QPushButton::clicked, this, [this] { game_->btnStartStopClick(); });
    connect(btnQuit, &QPushButton::clicked, this, [this] { game_->btnQuitClick(); });
    ScrollBarSkillLevel->OnChange = [this] { game_->ScrollBarSkillLevelChange(); };
    tabsetGameMode->OnClick = [this] { game_->tabsetGameModeClick(); };

    game_->Create();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        FormResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormResize() {
    const int width = client_->width();
    const int height = client_->height();
    // A minimized window may report an empty client area: keep the last real size as the
    // base of the next rescale.
    if (width > 0 && height > 0 && OldClientWidth > 0 && OldClientHeight > 0) {
        if (width != OldClientWidth || height != OldClientHeight) {
            for (QWidget* control : scaled_) {
                control->setGeometry(ToRect(ScaleBounds(ToBounds(control->geometry()), width,
                                                        height, OldClientWidth, OldClientHeight)));
            }
        }
        const ClientAlignment a = AlignClient(width, height, panelMain->height(),
                                              panelStart->height(), tabsetGameMode->height());
        panelMain->setGeometry(ToRect(a.panelMain));
        panelStart->setGeometry(ToRect(a.panelStart));
        tabsetGameMode->setGeometry(ToRect(a.tabsetGameMode));
        panelSquares->setGeometry(ToRect(a.panelSquares));
        OldClientHeight = client_->height();
        OldClientWidth = client_->width();
    }
    if (game_->State().ClosingDown) {
        return;
    }
    LayOutSquares();
    if (!game_->State().FirstShowDone && !firstShowPosted_ && isVisible()) {
        // Run once the window is on screen, not from inside the show that resized it.
        firstShowPosted_ = true;
        QMetaObject::invokeMethod(this, &TForm1::RunFirstShowSteps, Qt::QueuedConnection);
    }
}

void TForm1::LayOutSquares() {
    const int width = panelSquares->width();
    const int height = panelSquares->height();
    for (int cell = 1; cell <= CellCount; ++cell) {
        Squares[cell]->setGeometry(ToRect(SquareBounds(cell, width, height)));
    }
}

void TForm1::RunFirstShowSteps() {
    GameState& state = game_->State();
    if (state.FirstShowDone || closed_) {
        return;
    }
    if (Hooks.StartupFileChecks) {
        Hooks.StartupFileChecks();
    }
    if (state.OfferInstall && services_.boxes.Confirm("Install on hard disk")) {
        if (Hooks.InstallDialog) {
            Hooks.InstallDialog();
        }
        services_.time.Pump().RequestQuit();
    }
    if (Hooks.AboutSplash) {
        Hooks.AboutSplash();
    }
    if (state.DebugMode && Hooks.DebugWindow) {
        Hooks.DebugWindow();
    }
    tabsetGameMode->SetTabIndex(1);
    game_->tabsetGameModeClick();
    timer1_->SetEnabled(true);
    state.FirstShowDone = true;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!minimumSet_ && windowHandle() != nullptr) {
        // Only the window system holds the minimum: the user cannot drag the window
        // smaller, yet it opens at its design size.
        minimumSet_ = true;
        windowHandle()->setMinimumSize(
            QSize(MinimumClientWidth, MinimumClientHeight + menuBar()->height()));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    if (!window_->CloseRequested()) {
        // A close asked for by the window manager: refused while a game runs, otherwise
        // handled as the Exit command (which pauses, then closes through the rules).
        event->ignore();
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!closed_ && menuExit->isEnabled() && !game_->State().GameInProgress) {
                    game_->menuExitClick();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    FormClose();
    event->accept();
    services_.time.Pump().RequestQuit();
}

void TForm1::FormClose() {
    timer1_->SetEnabled(false);
    if (game_->State().DebugMode && Hooks.FreeDebugWindow) {
        Hooks.FreeDebugWindow();
    }
    game_->State().ClosingDown = true;
    closed_ = true;
}

} // namespace qubrixel
