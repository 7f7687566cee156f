// SPDX-License-Identifier: MIT
#include "forms/Main.h"

#include "board/BoardText.h"
#include "forms/MainLayout.h"
#include "forms/ScreenReader.h"
#include "game/MainGame.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"
#include "qt/QtDesignValues.h"
#include "record/ModeName.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <string_view>

namespace qubrixel {

// Builds the main window from Qt widgets and joins it to the rules in MainGame. The build methods
// put pointers to the widgets into controls_, through which the rules reach them, and connect
// clicks, mouse moves and menu items to MainGame's handlers. The constructor's order matters:
// controls, squares and menu first, then the rules that work on them, then the spoken names, which
// read both. Later a resize goes through eventFilter to FormResize, a changed panel through
// SpeakLater to Speak, and a close through closeEvent, which leaves the decision to the rules.
TForm1::TForm1(GameServices services, QWidget* parent) : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // Minimize and maximize only: no system menu and so no close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The window's own minimum goes to the window system alone (see showEvent); the
    // layout must not turn the menu bar's size into one of its own.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    // The design coordinates count from this widget's corner, below the menu bar, so the menu's
    // height never enters them.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFont(DesignFont(13));
    setCentralWidget(client_);

    window_ = std::make_unique<QtWindow>(this);
    controls_.Form1 = window_.get();
    BuildControls();
    BuildSquares();
    BuildMenu();

    // FormCreate: the rules' part of the window's creation.
    game_ = std::make_unique<MainGame>(controls_, services_);
    connect(window_.get(), &QtWindow::keyPressed, this,
            [this](char key) { game_->FormKeyPress(key); });
    // Must come before BindSpokenNames, whose first Speak already reads the game and the captions
    // of the name panels.
    game_->Create();
    BindSpokenNames();
    reader_ = std::make_unique<ScreenReader>(client_, *game_);

    // The menu bar takes its height from the window, so it is added to the design height;
    // otherwise the client area would open too short by that much.
    const int menuHeight = menuBar()->sizeHint().height();
    resize(DesignClientWidth, DesignClientHeight + menuHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // Installed last because FormResize uses game_, which must exist by the time a resize of the
    // client area can arrive there.
    client_->installEventFilter(this);
}

TForm1::~TForm1() {
    // The members, game_ among them, are destroyed after this body, while the client area lives on
    // until the base class deletes its children. Without this line a late resize could still reach
    // FormResize and use rules that are gone.
    client_->removeEventFilter(this);
}

// Each rectangle is left, top, width, height within its parent. Bind also fills a slot of
// controls_ for the rules, while Place is for widgets the rules get no pointer to. The four bands
// stack without gaps: panelMain 0 to 117, panelStart to 197, panelSquares to 285 and the tabs to
// 304. The names given here are looked up again in BindSpokenNames, so a renamed panel must be
// changed there too.
void TForm1::BuildControls() {
    MainControls& c = controls_;
    PanelLook innerLowered;
    innerLowered.inner = Bevel::Lowered;
    PanelLook squaresLook;
    squaresLook.outer = Bevel::None;
    PanelLook information;
    information.inner = Bevel::Lowered;
    information.outer = Bevel::Lowered;
    information.color = Colors::Yellow;
    information.fontPixels = 13;
    information.bold = true;
    information.enabled = false;
    PanelLook counter;
    counter.inner = Bevel::Lowered;
    counter.color = Colors::White;
    counter.enabled = false;
    const PanelLook red = PlayerLook(Colors::Red, true, false);
    const PanelLook blue = PlayerLook(Colors::Blue, true, false);

    // clang-format off
    panelSquares_ = Bind(c.panelSquares, MakePanel(client_, {0, 197, 392, 88}, squaresLook), "panelSquares");
    panelMain_ = Place(MakePanel(client_, {0, 0, 392, 117}, innerLowered), "panelMain");
    Place(MakeLabel(panelMain_, {8, 4, 43, 16}, "MOVE"), "lblMove");
    Place(MakeLabel(panelMain_, {104, 4, 81, 16}, "PLAYER"), "lblPlayer");
    Place(MakeLabel(panelMain_, {236, 4, 89, 16}, "TIME LEFT"), "lblTimeLeft");
    Place(MakeLabel(panelMain_, {336, 4, 45, 16}, "WINS"), "lblWins");
    Bind(c.panelMovePlayer1, MakePanel(panelMain_, {8, 20, 41, 41}, PlayerLook(Colors::Red, false, true)), "panelMovePlayer1");
    Bind(c.panelMovePlayer2, MakePanel(panelMain_, {8, 68, 41, 41}, PlayerLook(Colors::Blue, false, true)), "panelMovePlayer2");
    Bind(c.panelName1, MakePanel(panelMain_, {56, 20, 173, 41}, red), "panelName1");
    Bind(c.panelName2, MakePanel(panelMain_, {56, 68, 173, 41}, blue), "panelName2");
    Bind(c.panelTimeLeft1, MakePanel(panelMain_, {236, 20, 93, 41}, red, "00:00"), "panelTimeLeft1");
    Bind(c.panelTimeLeft2, MakePanel(panelMain_, {236, 68, 93, 41}, blue, "00:00"), "panelTimeLeft2");
    Bind(c.panelWinsPlayer1, MakePanel(panelMain_, {336, 20, 49, 41}, red), "panelWinsPlayer1");
    Bind(c.panelWinsPlayer2, MakePanel(panelMain_, {336, 68, 49, 41}, blue), "panelWinsPlayer2");
    panelStart_ = Place(MakePanel(client_, {0, 117, 392, 80}, innerLowered), "panelStart");
    Bind(c.panelInformation, MakePanel(panelStart_, {4, 6, 381, 23}, information), "panelInformation")->SetAlignment(Panel::Alignment::Left);
    auto* btnStartStop = Bind(c.btnStartStop, PlaceAt(new QtButton(QStringLiteral("&New Game"), panelStart_), {4, 36, 97, 37}), "btnStartStop");
    auto* btnQuit = Bind(c.btnQuit, PlaceAt(new QtButton(QStringLiteral("&Quit"), panelStart_), {104, 36, 37, 37}), "btnQuit");
    auto* grpboxSkillLevel = Bind(c.grpboxSkillLevel, PlaceAt(new QtGroupBox(QStringLiteral("SKILL LEVEL=1"), panelStart_), {148, 32, 121, 41}), "grpboxSkillLevel");
    auto* ScrollBarSkillLevel = Bind(c.ScrollBarSkillLevel, PlaceAt(new QtScrollBar(grpboxSkillLevel), {12, 20, 101, 13}), "ScrollBarSkillLevel");
    Place(MakeLabel(panelStart_, {272, 33, 56, 16}, "#MOVES"), "lblNumberMoves");
    Place(MakeLabel(panelStart_, {332, 33, 57, 16}, "DRAWS"), "lblDraws");
    Bind(c.panelNumberOfMoves, MakePanel(panelStart_, {284, 48, 37, 25}, counter), "panelNumberOfMoves");
    Bind(c.panelDraws, MakePanel(panelStart_, {344, 48, 33, 25}, counter), "panelDraws");
    auto* tabsetGameMode = Bind(c.tabsetGameMode, PlaceAt(new QtTabSet(client_), {0, 285, 392, 19}), "tabsetGameMode");
    // clang-format on

    ScrollBarSkillLevel->setRange(1, 11);
    ScrollBarSkillLevel->setSingleStep(1);
    ScrollBarSkillLevel->setPageStep(1);
    // Agrees with the group box caption "SKILL LEVEL=1". It is set before the changed signal is
    // connected below, so it cannot call the rules while game_ is still null.
    ScrollBarSkillLevel->setValue(1);
    tabsetGameMode->setFont(DesignFont(11));
    // The tabs carry the mode names padded by a space on each side.
    for (int mode = HumanVsHuman; mode <= ComputerVsComputer; ++mode) {
        // A string_view need not end in a null character, so its length is passed on explicitly.
        const std::string_view name = ModeName(mode);
        tabsetGameMode->addTab(QStringLiteral(" %1 ").arg(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    }
    // Tabs are added in mode order from HumanVsHuman, so index 1 is the mode after it. Like the
    // skill level, it is set before its signal is connected.
    tabsetGameMode->SetTabIndex(1);
    tabsetGameMode_ = tabsetGameMode;

    // These lambdas capture the window and look up game_ only when the signal fires, which is why
    // they can be connected before the rules exist.
    connect(btnStartStop, &QPushButton::clicked, this, [this] { game_->btnStartStopClick(); });
    connect(btnQuit, &QPushButton::clicked, this, [this] { game_->btnQuitClick(); });
    connect(ScrollBarSkillLevel, &QtScrollBar::changed, this,
            [this] { game_->ScrollBarSkillLevelChange(); });
    connect(tabsetGameMode, &QtTabSet::clicked, this, [this] { game_->tabsetGameModeClick(); });
    connect(panelSquares_, &Panel::mouseMoved, this, [this] { game_->panelSquaresMouseMove(); });
}

// Cells count from 1 and index both arrays directly, so element 0 is not filled here and the
// arrays need CellCount + 1 places. The squares get no geometry yet; LayOutSquares sets it from
// the size of panelSquares_, their parent, which BuildControls must have made.
void TForm1::BuildSquares() {
    for (int cell = 1; cell <= CellCount; ++cell) {
        auto* square = new Panel(panelSquares_);
        square->Tag = cell;
        square->SetCaption(CellDigits(cell));
        square->setObjectName(QStringLiteral("Square%1").arg(cell));
        // The cell is captured by value, so each square reports its own number and not the loop's
        // last one.
        connect(square, &Panel::clicked, this, [this, cell] { game_->SquareClick(cell); });
        connect(square, &Panel::mouseMoved, this, [this, cell] { game_->SquareMouseMove(cell); });
        squares_[static_cast<std::size_t>(cell)] = square;
        controls_.Squares[static_cast<std::size_t>(cell)] = square;
    }
}

// Adds one menu action, hands the rules a pointer to its wrapper and routes the action to a
// MainGame method. menuItems_ owns the wrapper through a unique_ptr, so the pointer given to the
// rules stays valid when the vector grows.
QAction* TForm1::BindItem(MenuItemControl*& rules, QMenu* menu, const char* name,
                          const char* caption, void (MainGame::*handler)()) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    // On macOS Qt would otherwise move items with texts such as "About" or "Exit" into the
    // application menu; NoRole keeps them where they are built.
    action->setMenuRole(QAction::NoRole);
    menuItems_.push_back(std::make_unique<QtMenuItem>(action));
    rules = menuItems_.back().get();
    // unique_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
    connect(action, &QAction::triggered, this, [this, handler] { (game_.get()->*handler)(); });
    return action;
}

QMenu* TForm1::BindMenu(MenuItemControl*& rules, QMenu* menu, const char* name,
                        const char* caption) {
    QMenu* submenu = menu->addMenu(QString::fromLatin1(caption));
    submenu->setObjectName(QString::fromLatin1(name));
    menuItems_.push_back(std::make_unique<QtMenuItem>(submenu->menuAction()));
    // The rules see the submenu through its menu action, as the same kind of control as a plain
    // item.
    rules = menuItems_.back().get();
    return submenu;
}

// Only submenus and items made with BindMenu or BindItem get a slot in controls_; the top menus
// and separators just get an object name. The & in a caption marks its keyboard mnemonic.
void TForm1::BuildMenu() {
    MainControls& c = controls_;
    auto top = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    // clang-format off
    QMenu* menuGame = top("menuGame", "&Game");
    QMenu* menuMode = BindMenu(c.menuMode, menuGame, "menuMode", "&Mode");
    BindItem(c.HumanvsHuman1, menuMode, "HumanvsHuman1", "Human vs Human", &MainGame::HumanvsHuman1Click);
    BindItem(c.HumanvsComputer1, menuMode, "HumanvsComputer1", "Human vs Computer", &MainGame::HumanvsComputer1Click);
    BindItem(c.ComputervsComputer1, menuMode, "ComputervsComputer1", "Computer vs Computer", &MainGame::ComputervsComputer1Click);
    BindItem(c.menuExit, menuGame, "menuExit", "E&xit", &MainGame::menuExitClick);
    separator(menuGame, "N2");
    BindItem(c.menuInstallgame, menuGame, "menuInstallgame", "&Install game on another disk/directory...", &MainGame::menuInstallgameClick);
    BindItem(c.menuUninstallgame, menuGame, "menuUninstallgame", "&Uninstall game on hard disk...", &MainGame::menuUninstallgameClick);
    separator(menuGame, "N3");
    BindItem(c.menuCopygame, menuGame, "menuCopygame", "&Copy game from hard disk to floppy...", &MainGame::menuCopygameClick);
    QMenu* Options1 = top("Options1", "&Options");
    BindItem(c.menuChangeParameters, Options1, "menuChangeParameters", "&Change Parameters...", &MainGame::menuChangeParametersClick);
    QMenu* menuView = top("menuView", "&View");
    BindItem(c.menuCube, menuView, "menuCube", "&Cube...", &MainGame::menuCubeClick);
    BindItem(c.menuMoveRecord, menuView, "menuMoveRecord", "&Move Record...", &MainGame::menuMoveRecordClick);
    BindItem(c.menuPuzzles, menuView, "menuPuzzles", "&Puzzles...", &MainGame::menuPuzzlesClick);
    QMenu* menuHelp = top("menuHelp", "&Help");
    BindItem(c.menuInstructions, menuHelp, "menuInstructions", "&Instructions...", &MainGame::menuInstructionsClick);
    BindItem(c.menuWinningPatterns, menuHelp, "menuWinningPatterns", "&Show Winning Patterns...", &MainGame::menuWinningPatternsClick);
    separator(menuHelp, "N1");
    BindItem(c.menuAbout, menuHelp, "menuAbout", "&About...", &MainGame::menuAboutClick);
    // clang-format on
}

void TForm1::BindSpokenNames() {
    for (int cell = 1; cell <= CellCount; ++cell) {
        Panel* square = Square(cell);
        // A square is a plain panel that acts on a click, so a screen reader is told to treat it
        // as a button.
        square->SetAccessibleRole(QAccessible::Button);
        connect(square, &Panel::changed, this, &TForm1::SpeakLater);
    }
    // The number is the player whose name goes into the spoken text, used in Speak as an index
    // from 0 to 2. It is 0 for panels that belong to neither player, and for the two name panels,
    // whose caption is the name itself.
    spoken_ = {
        {Widget<Panel>("panelMovePlayer1"), "Move", 1},
        {Widget<Panel>("panelMovePlayer2"), "Move", 2},
        {Widget<Panel>("panelName1"), "Player 1", 0},
        {Widget<Panel>("panelName2"), "Player 2", 0},
        {Widget<Panel>("panelTimeLeft1"), "Time left", 1},
        {Widget<Panel>("panelTimeLeft2"), "Time left", 2},
        {Widget<Panel>("panelWinsPlayer1"), "Wins", 1},
        {Widget<Panel>("panelWinsPlayer2"), "Wins", 2},
        {Widget<Panel>("panelInformation"), "Information", 0},
        {Widget<Panel>("panelNumberOfMoves"), "Moves", 0},
        {Widget<Panel>("panelDraws"), "Draws", 0},
    };
    for (const SpokenPanel& spoken : spoken_) {
        connect(spoken.panel, &Panel::changed, this, &TForm1::SpeakLater);
    }
    // Called directly, so the names are in place before the first change of any panel.
    Speak();
    auto* skill = Widget<QWidget>("ScrollBarSkillLevel");
    skill->setAccessibleName(QStringLiteral("Skill level"));
    // Reached with Tab between games, so the level can be set without a mouse; the arrow
    // keys step it and a screen reader says its value.
    skill->setFocusPolicy(Qt::TabFocus);
    tabsetGameMode_->setAccessibleName(QStringLiteral("Game mode"));
}

// Merges a burst of changes into one Speak: if a mode switch changes eight panels, the first
// change posts the call and the other seven find speakPosted_ set and do nothing.
void TForm1::SpeakLater() {
    // A step of the rules changes several panels (a mode switch: names, colours, scores,
    // clocks); they are named again once it is done, never half old and half new.
    if (!speakPosted_) {
        speakPosted_ = true;
        // The call is queued on this window, so Qt drops it if the window is destroyed first.
        QMetaObject::invokeMethod(this, &TForm1::Speak, Qt::QueuedConnection);
    }
}

void TForm1::Speak() {
    // Cleared before the work starts, so a change reported from here on posts a new round and is
    // not lost.
    speakPosted_ = false;
    for (int cell = 1; cell <= CellCount; ++cell) {
        Square(cell)->SetSpokenName(QString::fromStdString(SquareSpokenName(*game_, cell)));
    }
    // A player's name is what that player's name panel shows.
    const std::string names[3] = {"", controls_.panelName1->Caption(),
                                  controls_.panelName2->Caption()};
    // An entry with player 2 gets the caption of panelName2, one with player 0 the empty string.
    // The captions are read anew each time, so a renamed player is spoken correctly in the move,
    // time and wins panels as well.
    for (const SpokenPanel& spoken : spoken_) {
        const std::string name =
            StatusSpokenName(spoken.what, names[spoken.player], spoken.panel->Caption());
        spoken.panel->SetSpokenName(QString::fromStdString(name));
    }
}

// The widget already has its new size when the Resize event arrives, so FormResize can read it
// from client_. The event is then passed on and not swallowed.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        FormResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Fits the contents to the client area in three dependent steps: scale the controls, align the
// four bands, then lay out the squares within their band. The first resize of the visible window
// also starts the rules' first show.
void TForm1::FormResize() {
    const int width = client_->width();
    const int height = client_->height();
    // A minimized window may report an empty client area: keep the last real size as the
    // base of the next rescale.
    if (width > 0 && height > 0 && OldClientWidth > 0 && OldClientHeight > 0) {
        if (width != OldClientWidth || height != OldClientHeight) {
            // Scaling goes from the previous size to the new one, not from the design size. The
            // old size must therefore be updated after each pass, or the next resize would apply
            // the same change twice.
            for (QWidget* control : scaled_) {
                control->setGeometry(ToRect(ScaleBounds(ToBounds(control->geometry()), width,
                                                        height, OldClientWidth, OldClientHeight)));
            }
        }
        // Takes the heights of the bands as the loop above left them, so it has to follow the
        // scaling.
        const ClientAlignment a = AlignClient(width, height, panelMain_->height(),
                                              panelStart_->height(), tabsetGameMode_->height());
        panelMain_->setGeometry(ToRect(a.panelMain));
        panelStart_->setGeometry(ToRect(a.panelStart));
        tabsetGameMode_->setGeometry(ToRect(a.tabsetGameMode));
        panelSquares_->setGeometry(ToRect(a.panelSquares));
        OldClientHeight = client_->height();
        OldClientWidth = client_->width();
    }
    if (game_->State().ClosingDown) {
        return;
    }
    // Needs the geometry panelSquares_ was given just above; the squares are computed from that
    // panel's current size.
    LayOutSquares();
    // A resize before the window is visible does not count as the first show. Several resizes can
    // arrive before the queued call has run, and firstShowPosted_ keeps them from posting it
    // again.
    if (!game_->State().FirstShowDone && !firstShowPosted_ && isVisible()) {
        // Run once the window is on screen, not from inside the show that resized it.
        firstShowPosted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { game_->FirstShow(); }, Qt::QueuedConnection);
    }
}

void TForm1::LayOutSquares() {
    const int width = panelSquares_->width();
    const int height = panelSquares_->height();
    for (int cell = 1; cell <= CellCount; ++cell) {
        Square(cell)->setGeometry(ToRect(SquareBounds(cell, width, height)));
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The native window handle exists only once the window has been created on screen, so the
    // constructor is too early for this. The flag limits it to the first show.
    if (!minimumSet_ && windowHandle() != nullptr) {
        // Only the window system holds the minimum: the user cannot drag the window
        // smaller, yet it opens at its design size.
        minimumSet_ = true;
        windowHandle()->setMinimumSize(
            QSize(MinimumClientWidth, MinimumClientHeight + menuBar()->height()));
    }
}

// A close takes one of three paths. Once the rules are closing down it is accepted at once,
// without running FormClose again. If window_ reports no close requested by the program, it is
// refused and passed to the rules as a question. Otherwise the program asked for it itself, and
// the window really closes.
void TForm1::closeEvent(QCloseEvent* event) {
    if (game_->State().ClosingDown) {
        event->accept();
        return;
    }
    if (!window_->CloseRequested()) {
        // Not the program's own close: the rules decide, after this event has returned.
        event->ignore();
        QMetaObject::invokeMethod(
            this, [this] { game_->CloseRequest(); }, Qt::QueuedConnection);
        return;
    }
    // The rules finish their closing work first; only then is the close accepted and the message
    // pump asked to end.
    game_->FormClose();
    event->accept();
    services_.time.Pump().RequestQuit();
}

} // namespace qubrixel
