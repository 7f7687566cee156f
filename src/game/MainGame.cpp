// SPDX-License-Identifier: MIT
#include "game/MainGame.h"

#include "game/BoardDisplay.h"
#include "game/ComputerTurn.h"
#include "game/GameContext.h"
#include "game/GameFlow.h"
#include "game/GameTimer.h"
#include "game/Hint.h"
#include "game/ModeSwitch.h"
#include "game/MoveRecord.h"
#include "game/OtherWindows.h"
#include "game/ProgramLifetime.h"
#include "game/ScreenSaver.h"
#include "game/TakeBack.h"
#include "game/WinningPatterns.h"
#include "platform/Random.h"
#include "setup/ProgramFiles.h"
#include "sound/SoundEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qubrixel {

struct MainGame::Impl {
    Impl(MainControls& controls, GameServices services)
        : context(controls, services), display(context), computer(context),
          flow(context, display, computer), timer(context, display, flow), modes(context, display),
          lifetime(context, modes), saver(context.state, services.random),
          patterns(display, context.board), record([this] { return RecordHeader(); }),
          hints(context), takeBack(context, display, flow, record) {
        computer.SetChooser(RealMoveChooser(services.random));
        // Before any window's listener: the record and the hint are up to date when the
        // windows hear of a step.
        context.listeners.Add(record);
        context.listeners.Add(hints);
    }
    ~Impl() {
        context.listeners.Remove(hints);
        context.listeners.Remove(record);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    GameContext context;
    BoardDisplay display;
    ComputerTurn computer;
    GameFlow flow;
    GameTimer timer;
    ModeSwitch modes;
    ProgramLifetime lifetime;
    ScreenSaver saver;
    WinningPatterns patterns;
    MoveRecord record;
    Hints hints;
    TakeBack takeBack;

    SavedGame RecordHeader() {
        SavedGame game;
        game.mode = context.state.CurrentMode;
        for (const std::size_t p : {1U, 2U}) {
            game.names[p] = context.PlayerName(static_cast<int>(p));
            game.levels[p] = context.Mode().SkillLevel[p];
        }
        game.firstPlayer = context.state.CurrentPlayer;
        return game;
    }

    // The window's commands wait until the first-show steps are done: every command
    // handler runs its body through Run, which drops it while they are running.
    bool Ignored() const { return context.state.FirstShowRunning; }
    template <class Command> void Run(Command&& command) {
        if (!Ignored()) {
            std::forward<Command>(command)();
        }
    }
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
    g.services.random.Seed(ClockSeed(g.services.time.Now()));
    g.state.FirstShowDone = false;
    impl_->lifetime.SetTimer(g.services.time.Pump().CreateTimer(500, [this] { TimerTick(); }));
}

void MainGame::AddListener(GameListener& listener) {
    impl_->context.listeners.Add(listener);
}

void MainGame::RemoveListener(GameListener& listener) {
    impl_->context.listeners.Remove(listener);
}

const std::string& MainGame::PlayerName(int player) const {
    return impl_->context.PlayerName(player);
}

Color MainGame::SquareColor(int cell) const {
    return impl_->context.controls.Squares[static_cast<std::size_t>(cell)]->ColorValue();
}

bool MainGame::SquareRaised(int cell) const {
    return impl_->display.SquareRaised(cell);
}

bool MainGame::SquareTakesClick(int cell) const {
    if (cell < 1 || cell > CellCount || impl_->Ignored()) {
        return false;
    }
    const MainControls& c = impl_->context.controls;
    return c.panelSquares->Enabled() && c.Squares[static_cast<std::size_t>(cell)]->Enabled();
}

void MainGame::RefuseChosenCell() {
    impl_->context.services.sound.BeepIfEnabled();
    impl_->context.listeners.EntryRefused();
}

void MainGame::btnStartStopClick() {
    impl_->Run([&] { impl_->flow.NewGameOrForfeit(); });
}

void MainGame::SquareClick(int cell) {
    impl_->Run([&] { impl_->flow.SquareClick(cell); });
}

void MainGame::SquareMouseMove(int cell) {
    impl_->display.SquareMouseMove(cell);
}

void MainGame::panelSquaresMouseMove() {
    impl_->display.panelSquaresMouseMove();
}

void MainGame::FormKeyPress(char key) {
    impl_->Run([&] {
        // Keys count only while key preview is on, that is during a human turn.
        if (!impl_->context.controls.Form1->KeyPreview()) {
            return;
        }
        if (const int cell = impl_->display.TypedCell(key); cell != 0) {
            impl_->flow.SquareClick(cell);
        }
    });
}

void MainGame::tabsetGameModeClick() {
    impl_->Run([&] { impl_->modes.tabsetGameModeClick(); });
}

void MainGame::ScrollBarSkillLevelChange() {
    impl_->modes.ScrollBarSkillLevelChange();
}

void MainGame::SelectModeFromMenu(int mode) {
    impl_->Run([&] { impl_->modes.SelectModeFromMenu(mode); });
}

void MainGame::btnQuitClick() {
    impl_->Run([&] { impl_->lifetime.Quit(); });
}

void MainGame::menuExitClick() {
    impl_->Run([&] { impl_->lifetime.Quit(); });
}

void MainGame::menuInstallgameClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowInstallGame(); });
}

void MainGame::menuUninstallgameClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowUninstallGame(); });
}

void MainGame::menuCopygameClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowCopyGame(); });
}

void MainGame::menuChangeParametersClick() {
    impl_->Run([&] {
        impl_->context.services.windows.ShowParameters();
        // Confirmed or not, the window shows what the file now holds.
        impl_->modes.tabsetGameModeClick();
    });
}

void MainGame::menuInstructionsClick() {
    impl_->Run([&] {
        const GameServices& services = impl_->context.services;
        // Rebuilt at every use, without a directory.
        services.windows.ShowInstructions(HelpFileNameForViewer(services.module));
    });
}

void MainGame::menuWinningPatternsClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowWinningPatterns(); });
}

void MainGame::menuAboutClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowAbout(); });
}

void MainGame::menuCubeClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowCube(); });
}

void MainGame::menuMoveRecordClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowMoveRecord(); });
}

void MainGame::menuPuzzlesClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowPuzzles(); });
}

void MainGame::FirstShow() {
    impl_->lifetime.FirstShow();
}

void MainGame::CloseRequest() {
    impl_->Run([&] { impl_->lifetime.CloseRequest(); });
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

const MoveRecord& MainGame::Record() const {
    return impl_->record;
}

void MainGame::ShowOpenedGame(const SavedGame& game) {
    impl_->record.ShowOpened(game);
}

Color MainGame::PlayerColor(int player) const {
    return impl_->context.ColorFont(player);
}

bool MainGame::CanTakeBack() const {
    return impl_->takeBack.Available();
}

void MainGame::TakeBackMoves() {
    impl_->Run([&] { impl_->takeBack.Run(); });
}

bool MainGame::CanGiveHint() const {
    return impl_->hints.Available();
}

void MainGame::GiveHint() {
    impl_->Run([&] { impl_->hints.Request(); });
}

int MainGame::HintCell() const {
    return impl_->hints.Cell();
}

bool MainGame::BetweenGames() const {
    const GameState& s = impl_->context.state;
    return !s.GameInProgress && !s.DemoInProgress && !s.FirstShowRunning;
}

bool MainGame::ShowRecordedPosition(std::size_t moves) {
    if (!BetweenGames()) {
        return false;
    }
    GameContext& g = impl_->context;
    const SavedGame& game = impl_->record.Game();
    moves = std::min(moves, game.moves.size());
    g.state.LastMoveCell = 0;
    g.state.WonLine = 0;
    impl_->display.DisableBoardInput();
    impl_->display.ClearMarks();
    for (std::size_t i = 0; i < moves; ++i) {
        impl_->display.PlaceMark(game.moves[i], game.PlayerOf(i));
    }
    return true;
}

ScreenSaver& MainGame::ScreenSaverRules() {
    return impl_->saver;
}
WinningPatterns& MainGame::WinningPatternsRules() {
    return impl_->patterns;
}

const GameState& MainGame::State() const {
    return impl_->context.state;
}
const Board& MainGame::CurrentBoard() const {
    return impl_->context.board;
}
const std::array<TGameMode, 3>& MainGame::GameModes() const {
    return impl_->context.modes;
}
const TPlayers& MainGame::Players() const {
    return impl_->context.players;
}
DemoSkillLevels MainGame::DemoLevels() {
    return {impl_->context.modes};
}
GameContext& MainGame::ContextForTests() {
    return impl_->context;
}
Timer& MainGame::Timer1() {
    return impl_->lifetime.Timer1();
}

} // namespace qubrixel
