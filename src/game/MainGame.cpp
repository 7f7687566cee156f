// SPDX-License-Identifier: MIT
#include "game/MainGame.h"

#include "game/BoardDisplay.h"
#include "game/ComputerTurn.h"
#include "game/GameContext.h"
#include "game/GameFlow.h"
#include "game/GameTimer.h"
#include "game/ModeSwitch.h"
#include "game/OtherWindows.h"
#include "game/ProgramLifetime.h"
#include "platform/Random.h"

#include <cmath>

namespace qubrixel {

struct MainGame::Impl {
    Impl(MainControls& controls, GameServices services)
        : context(controls, services), display(context), computer(context),
          flow(context, display, computer), timer(context, display, flow), modes(context, display),
          lifetime(context, modes) {
        computer.SetChooser(RealMoveChooser(services.random));
    }
    GameContext context;
    BoardDisplay display;
    ComputerTurn computer;
    GameFlow flow;
    GameTimer timer;
    ModeSwitch modes;
    ProgramLifetime lifetime;
};

MainGame::MainGame(MainControls& controls, GameServices services)
    : impl_(std::make_unique<Impl>(controls, services)) {}

MainGame::~MainGame() = default;

void MainGame::Create() {
    GameContext& g = impl_->context;
    MainControls& c = g.controls;
    for (int m = 0; m <= 2; ++m) {
        TGameMode& mode = g.modes[static_cast<std::size_t>(m)];
        mode.Init(m);
        mode.panelWinsPlayer1 = c.panelWinsPlayer1;
        mode.panelWinsPlayer2 = c.panelWinsPlayer2;
        mode.panelDraws = c.panelDraws;
    }
    g.players.BindPanels(c.panelTimeLeft1, c.panelTimeLeft2, c.panelMovePlayer1,
                         c.panelMovePlayer2);
    static_cast<void>(CellLinesTable());
    impl_->display.DisableBoardInput();
    impl_->display.ResetBoard();
    g.state.GameInProgress = false;
    g.state.DemoInProgress = false;
    g.state.OfferInstall = false;
    g.state.LastActivityTime = g.services.time.Now();
    g.state.ScreenSaverShowing = false;
    // Milliseconds since midnight.
    g.services.random.Seed(
        static_cast<std::uint64_t>(std::llround(g.services.time.Now() * 86400000.0)));
    g.state.FirstShowDone = false;
    impl_->lifetime.SetTimer(g.services.time.Pump().CreateTimer(500, [this] { TimerTick(); }));
}

void MainGame::btnStartStopClick() {
    impl_->flow.NewGameOrForfeit();
}

void MainGame::SquareClick(int cell) {
    impl_->flow.SquareClick(cell);
}

void MainGame::SquareMouseMove(int cell) {
    impl_->display.SquareMouseMove(cell);
}

void MainGame::panelSquaresMouseMove() {
    impl_->display.panelSquaresMouseMove();
}

void MainGame::FormKeyPress(char key) {
    // Keys count only while key preview is on, that is during a human turn.
    if (!impl_->context.controls.Form1->KeyPreview()) {
        return;
    }
    if (const int cell = impl_->display.TypedCell(key); cell != 0) {
        impl_->flow.SquareClick(cell);
    }
}

void MainGame::tabsetGameModeClick() {
    impl_->modes.tabsetGameModeClick();
}

void MainGame::ScrollBarSkillLevelChange() {
    impl_->modes.ScrollBarSkillLevelChange();
}

void MainGame::SelectModeFromMenu(int mode) {
    impl_->modes.SelectModeFromMenu(mode);
}

void MainGame::btnQuitClick() {
    impl_->lifetime.Quit();
}

void MainGame::menuExitClick() {
    impl_->lifetime.Quit();
}

void MainGame::menuInstallgameClick() {
    impl_->context.services.windows.ShowInstallGame();
}

void MainGame::menuUninstallgameClick() {
    impl_->context.services.windows.ShowUninstallGame();
}

void MainGame::menuCopygameClick() {
    impl_->context.services.windows.ShowCopyGame();
}

void MainGame::menuChangeParametersClick() {
    impl_->context.services.windows.ShowParameters();
}

void MainGame::menuInstructionsClick() {
    impl_->context.services.windows.ShowInstructions();
}

void MainGame::menuWinningPatternsClick() {
    impl_->context.services.windows.ShowWinningPatterns();
}

void MainGame::menuAboutClick() {
    impl_->context.services.windows.ShowAbout();
}

void MainGame::FirstShow() {
    impl_->lifetime.FirstShow();
}

void MainGame::CloseRequest() {
    impl_->lifetime.CloseRequest();
}

void MainGame::FormClose() {
    impl_->lifetime.FormClose();
}

void MainGame::TimerTick() {
    impl_->timer.TimerTick();
}

void MainGame::SetMoveChooser(MoveChooser chooser) {
    impl_->computer.SetChooser(std::move(chooser));
}

GameState& MainGame::State() {
    return impl_->context.state;
}
Board& MainGame::CurrentBoard() {
    return impl_->context.board;
}
std::array<TGameMode, 3>& MainGame::GameModes() {
    return impl_->context.modes;
}
TPlayers& MainGame::Players() {
    return impl_->context.players;
}
Timer& MainGame::Timer1() {
    return impl_->lifetime.Timer1();
}

} // namespace qubrixel
